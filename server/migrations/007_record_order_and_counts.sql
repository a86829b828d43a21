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

-- The rows of each score table counted under every prefix of their score written as eight
-- hexadecimal digits (the score plus 2^31): level L holds the first L digits, level 0 the whole
-- table, and the chat (table 100) its row count only. The place of a score is then a sum over at
-- most 15 neighbours on each of the 8 levels, and every new row locks its table's level-0 row,
-- so that the new rows of one table are numbered and placed one after the other.
CREATE TABLE record_counts (
  gid INTEGER NOT NULL,
  level INTEGER NOT NULL,
  prefix BIGINT NOT NULL,
  n BIGINT NOT NULL,
  PRIMARY KEY (gid, level, prefix)
);
WITH levels (l) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8))
INSERT INTO record_counts (gid, level, prefix, n)
  SELECT r.gid, levels.l, (r.score + 2147483648) >> (32 - 4 * levels.l), COUNT(*)
  FROM records r JOIN levels ON levels.l = 0 OR r.gid <> 100
  GROUP BY r.gid, levels.l, (r.score + 2147483648) >> (32 - 4 * levels.l);

-- The tournament rankings in the order they are read.
CREATE INDEX tour_players_by_score ON tour_players (gid, score DESC, nick);
CREATE INDEX tour_players_by_rating ON tour_players (gid, rating DESC, nick);
CREATE INDEX tour_players_by_kon ON tour_players (gid, kon DESC, nick);
