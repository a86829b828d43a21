-- Rows of the records tables (score tables and the games chat), one table id each.
CREATE TABLE records (
  id {{serial_id}},
  gid INTEGER NOT NULL,
  score BIGINT NOT NULL,
  nick TEXT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  r07 TEXT NOT NULL,
  r08 TEXT NOT NULL,
  r09 TEXT NOT NULL,
  r10 TEXT NOT NULL
);
CREATE INDEX records_by_score ON records (gid, score);

-- Summed counters of the statistics and deal-statistics services: one row per value.
CREATE TABLE counters (
  scope TEXT NOT NULL,
  gid INTEGER NOT NULL,
  idx INTEGER NOT NULL,
  value BIGINT NOT NULL,
  PRIMARY KEY (scope, gid, idx)
);

-- One like per nick and game.
CREATE TABLE likes (
  gid INTEGER NOT NULL,
  nick TEXT NOT NULL,
  PRIMARY KEY (gid, nick)
);
