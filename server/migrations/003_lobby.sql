-- Seats of the tournament tables. The address is the one the seat was taken from.
CREATE TABLE lobby_seats (
  gid INTEGER NOT NULL,
  num INTEGER NOT NULL,
  seat INTEGER NOT NULL,
  nick TEXT NOT NULL,
  score BIGINT NOT NULL,
  kon BIGINT NOT NULL,
  rating BIGINT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  sex TEXT NOT NULL,
  address TEXT NOT NULL,
  PRIMARY KEY (gid, num, seat)
);
-- A player sits at one seat of a game at a time.
CREATE UNIQUE INDEX lobby_seats_one_per_nick ON lobby_seats (gid, nick);

-- Tournament standing of each player.
CREATE TABLE tour_players (
  gid INTEGER NOT NULL,
  nick TEXT NOT NULL,
  score BIGINT NOT NULL,
  kon BIGINT NOT NULL,
  rating BIGINT NOT NULL,
  PRIMARY KEY (gid, nick)
);
