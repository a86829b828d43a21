-- The rating top ten in the order it is read, best first and by nick among equals, so that it
-- reads ten rows of the index instead of sorting every member who played.
CREATE INDEX game_records_by_rank ON game_records (game_key, rating DESC, nick);
DROP INDEX game_records_by_rating;
