-- The nick of each game's latest like, which the statistics read names.
CREATE TABLE last_like (
  gid INTEGER PRIMARY KEY,
  nick TEXT NOT NULL
);
