-- Accounts, their device tokens (SHA-256 only), the cloud save, link
-- codes (SHA-256 only) and the verified Xtreme runs with each player's best.
-- Keys are random texts, so rows spread over the shards of a distributed
-- engine; times are milliseconds since 1970 (UTC).

CREATE TABLE players (
  id TEXT PRIMARY KEY,
  created BIGINT NOT NULL
);

CREATE TABLE tokens (
  hash TEXT PRIMARY KEY,
  player TEXT NOT NULL,
  created BIGINT NOT NULL
);
CREATE INDEX tokens_player ON tokens (player);

CREATE TABLE saves (
  player TEXT PRIMARY KEY,
  version BIGINT NOT NULL,
  body TEXT NOT NULL,
  updated BIGINT NOT NULL
);

CREATE TABLE link_codes (
  hash TEXT PRIMARY KEY,
  player TEXT NOT NULL,
  expires BIGINT NOT NULL
);
CREATE INDEX link_codes_player ON link_codes (player);
CREATE INDEX link_codes_expires ON link_codes (expires);

CREATE TABLE runs (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL,
  name TEXT NOT NULL,
  score BIGINT NOT NULL,
  replay TEXT NOT NULL,
  created BIGINT NOT NULL
);
CREATE INDEX runs_player ON runs (player);

CREATE TABLE best_runs (
  player TEXT PRIMARY KEY,
  run TEXT NOT NULL,
  name TEXT NOT NULL,
  score BIGINT NOT NULL,
  created BIGINT NOT NULL
);
CREATE INDEX best_runs_score ON best_runs (score, created);
