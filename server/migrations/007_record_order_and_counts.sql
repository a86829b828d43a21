-- Every read of a records table in the order it is shown: the best score first and the older row
-- first among equal scores, so that a read takes ten rows of an index instead of sorting the table.
-- The chat's message numbers rise with its rows, so the same order gives it newest first.
CREATE INDEX records_by_place ON records (gid, score DESC, id);
CREATE INDEX records_own_by_place ON records (gid, nick, city, score DESC, id);
DROP INDEX records_by_score;

-- Two chat posts at once could take one number: number the messages again in the order they
-- came, and let the database refuse a number taken twice from now on.
UPDATE records SET score = numbered.n
  FROM (SELECT id, ROW_NUMBER() OVER (ORDER BY id) AS n FROM records WHERE gid = 100) AS numbered
  WHERE records.id = numbered.id;
CREATE UNIQUE INDEX records_chat_numbers ON records (score) WHERE gid = 100;

-- The rows of each records table counted under every binary prefix of their score (the score
-- plus 2^31, 32 bits; level L holds its first L bits, level 0 the whole table). The place of a
-- score is then a sum of at most 32 counts, and the whole table's row is locked by every new
-- row, which numbers the chat and places rows one after the other.
CREATE TABLE record_counts (
  gid INTEGER NOT NULL,
  level INTEGER NOT NULL,
  prefix BIGINT NOT NULL,
  n BIGINT NOT NULL,
  PRIMARY KEY (gid, level, prefix)
);
WITH RECURSIVE levels (l) AS (SELECT 0 UNION ALL SELECT l + 1 FROM levels WHERE l < 32)
INSERT INTO record_counts (gid, level, prefix, n)
  SELECT r.gid, levels.l, (r.score + 2147483648) >> (32 - levels.l), COUNT(*)
  FROM records r CROSS JOIN levels
  GROUP BY r.gid, levels.l, (r.score + 2147483648) >> (32 - levels.l);

-- The tournament rankings in the order they are read.
CREATE INDEX tour_players_by_score ON tour_players (gid, score DESC, nick);
CREATE INDEX tour_players_by_rating ON tour_players (gid, rating DESC, nick);
CREATE INDEX tour_players_by_kon ON tour_players (gid, kon DESC, nick);
