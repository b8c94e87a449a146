/*
 * Keeps verified runs in two tables: `runs` holds each of them with its replay text, `best_runs`
 * one row per player, from which the board and the ranks are read. `add` writes the run first and
 * then offers it to the player's row, which takes it only if the score is higher. `top` and
 * `rankOf` count ranks in different ways that agree for the same rows.
 */
#include "service/runs.hpp"

#include <stdexcept>

#include "service/crypto.hpp"

namespace nevoria::service {

std::string Runs::add(const std::string& player, const std::string& name, std::int64_t score,
                      const std::string& replay, std::int64_t nowMs) {
  std::string id;
  // Eight candidates are tried, attempts 0 to 7; the ninth pass throws.
  for (int attempt = 0; id.empty(); ++attempt) {
    if (attempt == kIdAttempts) throw std::runtime_error("no free run id");
    const std::string candidate = randomHex(kIdBytes);
    const Rows made = db_.write(
        "INSERT INTO runs (id, player, name, score, replay, created) VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (id) DO NOTHING",
        {candidate, player, name, score, replay, nowMs});
    // No changed row means the id was already taken, so `id` stays empty and the loop draws
    // another.
    if (made.changed == 1) id = candidate;
  }
  // With a best of 500 stored, a run of 400 or 500 leaves the row alone and 501 replaces it.
  // Keeping the old `created` on a tie matters, as the board lists the earlier of two equal scores
  // first.
  db_.write(
      "INSERT INTO best_runs (player, run, name, score, created) VALUES ($1, $2, $3, $4, $5) "
      "ON CONFLICT (player) DO UPDATE SET run = excluded.run, name = excluded.name, score = excluded.score, "
      "created = excluded.created WHERE excluded.score > best_runs.score",
      {player, id, name, score, nowMs});
  return id;
}

std::int64_t Runs::rankOf(std::int64_t score) {
  // For bests of 900, 700, 700 and 500, a score of 700 has one above it and ranks 2, and 500 has
  // three and ranks 4.
  return 1 + db_.read("SELECT COUNT(*) FROM best_runs WHERE score > $1", {score}).number(0, 0);
}

std::vector<Runs::Entry> Runs::top(int limit) {
  // The player id as last key gives a fixed order even for equal scores made in the same
  // millisecond, so the limit cuts at the same place each time.
  const Rows rows =
      db_.read("SELECT name, score, run FROM best_runs ORDER BY score DESC, created ASC, player ASC LIMIT $1",
               {std::int64_t{limit}});
  std::vector<Entry> out;
  for (std::size_t r = 0; r < rows.rows.size(); ++r) {
    // The rank starts as the row's position. Scores 900, 700, 700, 500 start as 1, 2, 3, 4, and
    // the tie rule below turns the 3 into 2, which matches `rankOf`.
    Entry e{static_cast<std::int64_t>(r) + 1, rows.text(r, 0), rows.number(r, 1), rows.text(r, 2)};
    // Sorted highest first: an equal score shares the rank of the first of its kind.
    if (r > 0 && out.back().score == e.score) e.rank = out.back().rank;
    out.push_back(e);
  }
  return out;
}

std::optional<Runs::Entry> Runs::bestOf(const std::string& player) {
  const Rows found = db_.read("SELECT name, score, run FROM best_runs WHERE player = $1", {player});
  if (found.empty()) return std::nullopt;
  return Entry{rankOf(found.number(0, 1)), found.text(0, 0), found.number(0, 1), found.text(0, 2)};
}

std::optional<std::string> Runs::replay(const std::string& run) {
  const Rows found = db_.read("SELECT replay FROM runs WHERE id = $1", {run});
  if (found.empty()) return std::nullopt;
  return found.text(0, 0);
}

}  // namespace nevoria::service
