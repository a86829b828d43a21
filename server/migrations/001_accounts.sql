-- Club accounts, their profiles and their game records. Passwords only as Argon2id digests.
CREATE TABLE accounts (
  nick TEXT PRIMARY KEY,
  password_digest TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  email TEXT NOT NULL,
  dater TEXT NOT NULL,
  r01 TEXT NOT NULL,
  r02 TEXT NOT NULL,
  r03 TEXT NOT NULL,
  balance BIGINT NOT NULL CHECK (balance >= 0),
  r05 BIGINT NOT NULL,
  r06 BIGINT NOT NULL
);

-- The fourteen profile texts in the order they travel.
CREATE TABLE profiles (
  nick TEXT PRIMARY KEY REFERENCES accounts (nick),
  namei TEXT NOT NULL, name2 TEXT NOT NULL, about TEXT NOT NULL, telephone TEXT NOT NULL,
  emailo TEXT NOT NULL, website TEXT NOT NULL, skype TEXT NOT NULL, ok TEXT NOT NULL,
  vk TEXT NOT NULL, telegram TEXT NOT NULL, facebook TEXT NOT NULL, twitter TEXT NOT NULL,
  instagramm TEXT NOT NULL, youtube TEXT NOT NULL
);

CREATE TABLE game_records (
  nick TEXT NOT NULL REFERENCES accounts (nick),
  game_key TEXT NOT NULL,
  kon BIGINT NOT NULL,
  best BIGINT NOT NULL,
  rating DOUBLE PRECISION NOT NULL,
  sessions BIGINT NOT NULL,
  konl BIGINT NOT NULL,
  score BIGINT NOT NULL,
  r1 BIGINT NOT NULL,
  r2 TEXT NOT NULL,
  PRIMARY KEY (nick, game_key)
);
CREATE INDEX game_records_by_rating ON game_records (game_key, rating);
