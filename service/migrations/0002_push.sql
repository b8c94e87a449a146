-- Web Push: the service's VAPID key pair (the private key never leaves this
-- table), each player's push subscriptions and the game's pending
-- notifications, the latest list each player sent. A notification is one
-- row per player and payload; `done` marks it sent (or given up), so each
-- goes out once. Times are milliseconds since 1970 (UTC).

CREATE TABLE push_keys (
  name TEXT PRIMARY KEY,
  private_key TEXT NOT NULL,
  created BIGINT NOT NULL
);

CREATE TABLE push_subscriptions (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL,
  endpoint TEXT NOT NULL,
  p256dh TEXT NOT NULL,
  auth TEXT NOT NULL,
  created BIGINT NOT NULL
);
CREATE INDEX push_subscriptions_player ON push_subscriptions (player);

CREATE TABLE push_notifications (
  player TEXT NOT NULL,
  payload TEXT NOT NULL,
  fire TEXT NOT NULL,
  fire_at BIGINT NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  done BIGINT NOT NULL,
  attempts BIGINT NOT NULL,
  next_attempt BIGINT NOT NULL,
  leased_until BIGINT NOT NULL,
  PRIMARY KEY (player, payload)
);
CREATE INDEX push_notifications_due ON push_notifications (done, next_attempt);
