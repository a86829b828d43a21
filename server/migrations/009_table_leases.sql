-- Which table process hosts each lobby table, where its members reach it, and until when its
-- lease holds (milliseconds since 1970). The live process renews it; the seats of a table whose
-- lease ran out count as free, so that a table process that died holds no seat for long.
CREATE TABLE table_hosts (
  gid INTEGER NOT NULL,
  num INTEGER NOT NULL,
  process TEXT NOT NULL,
  host TEXT NOT NULL,
  port INTEGER NOT NULL,
  lease_until BIGINT NOT NULL,
  PRIMARY KEY (gid, num)
);
CREATE INDEX table_hosts_by_process ON table_hosts (process);
CREATE INDEX table_hosts_by_lease ON table_hosts (lease_until);
