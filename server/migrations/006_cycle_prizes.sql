-- The prize of a place in a rated table, paid once for the row that took the place.
CREATE TABLE cycle_prizes (
  record_id BIGINT PRIMARY KEY,
  nick TEXT NOT NULL REFERENCES accounts (nick),
  place INTEGER NOT NULL,
  amount BIGINT NOT NULL
);
