// POST /v1/runs (a run proved by replaying it), GET /v1/leaderboard/xtreme,
// GET /v1/runs/ID/replay.

#include <chrono>

#include "service/http_service.hpp"
#include "service/request_text.hpp"
#include "service/routes.hpp"
#include "service/run_format.hpp"
#include "service/runs.hpp"

namespace nevoria::service {
namespace {

constexpr double kRunsPerMinute = 10;            // per player
constexpr double kRunsPerAddressPerMinute = 60;  // players behind one address together
constexpr double kReadsPerMinute = 120;
constexpr int kDefaultLimit = 10;
constexpr int kLargestLimit = 100;
constexpr int kBusyRetrySeconds = 10;

nlohmann::json entryJson(const Runs::Entry& e) {
  return {{"rank", e.rank}, {"name", e.name}, {"score", e.score}, {"run", e.run}};
}

/// The query's limit: 1 to kLargestLimit; nothing when it does not read.
std::optional<int> boardLimit(const HttpService::Request& req) {
  if (!req.has_param("limit")) return kDefaultLimit;
  const std::string text = req.get_param_value("limit");
  // Three characters are enough for 100 and keep `n` at 999 at most, so the sum below cannot
  // overflow. "007" reads as 7, while "0" and "101" pass this line and fail the range check.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kLargestLimit) return std::nullopt;
  return n;
}

// The checks run from cheap to costly: limits and player first, then the body, the script's
// format, and last the replay. Nothing is stored until the replay has ended in a crash with the
// very score the client claimed.
void postRun(HttpService& service, const HttpService::Request& req, HttpService::Response& res) {
  if (service.limited(req, res, "runs", kRunsPerAddressPerMinute)) return;
  const auto player = service.player(req, res);
  // The second limit is keyed by the player, not the request, so it can only come once the player
  // is known. The address limit above has by then already counted the request.
  if (!player || service.limited(*player, res, "player-runs", kRunsPerMinute)) return;
  std::string error;
  const auto posted = readRunRequest(req.body, error);
  if (!posted) return HttpService::sendError(res, 400, error);
  RunScript run = readRunScript(posted->replay);
  if (!run.ok()) return HttpService::sendError(res, run.status, run.error);

  // `run` is moved away and must not be read after this. What gets stored later is
  // `posted->replay`, the text as sent, not the trimmed lines.
  auto pending = service.replays().submit(std::move(run));
  if (!pending) {
    res.set_header("Retry-After", std::to_string(kBusyRetrySeconds));
    return HttpService::sendError(res, 503, "every replay worker is busy; try again later");
  }
  // This blocks the request's thread until a replay worker has delivered the verdict.
  const Verdict verdict = pending->get();
  // Only a crash goes on to the score check. A refused script is the client's mistake in the text
  // (400); one that reads well but ends without a crash or runs too long proves no score (422).
  switch (verdict.outcome) {
    case Verdict::Outcome::Refused:
      return HttpService::sendError(res, 400, verdict.error);
    case Verdict::Outcome::NoCrash:
    case Verdict::Outcome::TooLong:
      return HttpService::sendError(res, 422, verdict.error);
    case Verdict::Outcome::Crashed:
      break;
  }
  // The scores must be equal, not just close: a claim of 500 against a replay of 499 is turned
  // down, and the reply names both numbers.
  if (verdict.score != posted->score) {
    return HttpService::sendError(
        res, 422,
        "the replay scores " + std::to_string(verdict.score) + ", not " + std::to_string(posted->score));
  }
  Runs runs(service.db());
  // The rank in the reply belongs to this run's score, not to the player's best. A player with a
  // best of 500 who posts 300 gets the rank of 300, with their own 500 counted among the scores
  // ahead.
  const std::string id = runs.add(*player, posted->name, posted->score, posted->replay, HttpService::nowMs());
  HttpService::sendJson(res, 201,
                        {{"run", id}, {"score", posted->score}, {"rank", runs.rankOf(posted->score)}});
}

}  // namespace

void addRunRoutes(HttpService& service) {
  service.post("/v1/runs", [&service](const auto& req, auto& res) { postRun(service, req, res); });

  service.get("/v1/leaderboard/xtreme", [&service](const auto& req, auto& res) {
    if (service.limited(req, res, "board", kReadsPerMinute)) return;
    const auto limit = boardLimit(req);
    if (!limit) return HttpService::sendError(res, 400, "limit: a whole number from 1 to 100");
    Runs runs(service.db());
    nlohmann::json entries = nlohmann::json::array();
    for (const Runs::Entry& e : runs.top(*limit)) entries.push_back(entryJson(e));
    nlohmann::json body{{"entries", entries}};
    // Without the header the board is sent with no `you` at all. With it, a player who cannot be
    // identified ends the request here and the entries gathered so far are not sent.
    if (req.has_header("Authorization")) {
      const auto player = service.player(req, res);
      if (!player) return;
      const auto best = runs.bestOf(*player);
      // A known player without a run gets an explicit null, which a client can tell from the
      // absent key of an anonymous read.
      body["you"] = best ? nlohmann::json{{"rank", best->rank}, {"score", best->score}, {"run", best->run}}
                         : nlohmann::json(nullptr);
    }
    HttpService::sendJson(res, 200, body);
  });

  // The pattern admits just the form of a run id, 16 lowercase hex digits for the 8 bytes of
  // `Runs::kIdBytes`; changing that size means changing this too.
  service.get(R"(/v1/runs/([0-9a-f]{16})/replay)", [&service](const auto& req, auto& res) {
    if (service.limited(req, res, "replay", kReadsPerMinute)) return;
    const auto text = Runs(service.db()).replay(req.matches[1]);
    if (!text) return HttpService::sendError(res, 404, "no such run");
    res.status = 200;
    res.set_content(*text, "text/plain; charset=utf-8");
  });
}

}  // namespace nevoria::service
