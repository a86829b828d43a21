-- Rated play as the server keeps it: a booked match not yet settled, and where the cycle stood
-- before that booking (the booking shows the cycle at zero).
ALTER TABLE game_records ADD COLUMN booked INTEGER NOT NULL DEFAULT 0;
ALTER TABLE game_records ADD COLUMN booked_konl BIGINT NOT NULL DEFAULT 0;
ALTER TABLE game_records ADD COLUMN booked_score BIGINT NOT NULL DEFAULT 0;

-- The rows of the rated tables that the server wrote when a cycle completed: one per cycle, and
-- only these earn a prize (paid once per row, cycle_prizes).
CREATE TABLE rated_cycles (
  record_id BIGINT PRIMARY KEY,
  nick TEXT NOT NULL REFERENCES accounts (nick),
  gid INTEGER NOT NULL
);
CREATE INDEX rated_cycles_by_nick ON rated_cycles (nick, gid, record_id);
