// GET /v1/health, POST /v1/players, POST /v1/link, POST /v1/link/claim.

#include <ctime>

#include "service/http_service.hpp"
#include "service/request_text.hpp"
#include "service/routes.hpp"

namespace nevoria::service {
namespace {

constexpr double kPlayersPerMinute = 20;
constexpr double kLinksPerMinute = 10;
constexpr double kClaimsPerMinute = 10;
// This budget is charged under the one key "*", so failures from different addresses add up in it,
// on top of the claim limit each caller has.
constexpr double kFailedClaimsPerMinute = 100;  // over every address together
constexpr const char* kFailedClaims = "claim-failures";

/// 2027-01-03T13:50:00Z
std::string utcText(std::int64_t ms) {
  // Whole-number division drops the milliseconds: 1500 ms is written as second 1.
  const auto seconds = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
  return text;
}

}  // namespace

// The handlers hold the service by reference, so it has to outlive the routes added here.
void addAccountRoutes(HttpService& service) {
  service.get("/v1/health", [&service](const auto&, auto& res) {
    // The row itself is not used. The read makes the answer depend on the database: if it throws,
    // the 200 below is not sent.
    service.db().read("SELECT 1", {});
    HttpService::sendJson(res, 200, {{"ok", true}});
  });

  service.post("/v1/players", [&service](const auto& req, auto& res) {
    if (service.limited(req, res, "players", kPlayersPerMinute)) return;
    const Accounts::Device made = service.accounts().createPlayer(HttpService::nowMs());
    HttpService::sendJson(res, 201, {{"player", made.player}, {"token", made.token}});
  });

  service.post("/v1/link", [&service](const auto& req, auto& res) {
    if (service.limited(req, res, "link", kLinksPerMinute)) return;
    const auto player = service.player(req, res);
    if (!player) return;
    // One clock reading serves both the making of the code and `expires_in`, so the seconds told
    // to the client do not shrink by the time the database write takes.
    const std::int64_t now = HttpService::nowMs();
    const Accounts::LinkCode code = service.accounts().makeLinkCode(*player, now);
    HttpService::sendJson(res, 201,
                          {{"code", code.code},
                           {"expires", utcText(code.expiresMs)},
                           {"expires_in", (code.expiresMs - now) / 1000}});
  });

  service.post("/v1/link/claim", [&service](const auto& req, auto& res) {
    if (HttpService::tooLarge(req, res, HttpService::kLargestJson)) return;
    if (service.limited(req, res, "claim", kClaimsPerMinute)) return;
    // The shared budget is looked at before the body is parsed. The matching take comes only after
    // a failed claim below, so claims that succeed do not use it up.
    if (const auto wait = service.limits().wait(kFailedClaims, "*", kFailedClaimsPerMinute)) {
      res.set_header("Retry-After", std::to_string(*wait));
      HttpService::sendError(res, 429,
                             "too many wrong codes lately; try again in " + std::to_string(*wait) + " s");
      return;
    }
    std::string error;
    const auto body = readJsonObject(req.body, error);
    if (!body) return HttpService::sendError(res, 400, error);
    // A missing "code" becomes a JSON null and is turned down by `linkCode` like any other value
    // without eight digits.
    const auto code = linkCode(body->value("code", nlohmann::json()));
    if (!code) return HttpService::sendError(res, 400, "code: the link code's 8 digits");
    const auto device = service.accounts().claim(*code, HttpService::nowMs());
    if (!device) {
      // Only a well-formed code that matched nothing counts here; bodies answered with 400 above
      // have already returned.
      service.limits().take(kFailedClaims, "*", kFailedClaimsPerMinute);
      return HttpService::sendError(res, 404, "no such link code (wrong, used or expired)");
    }
    HttpService::sendJson(res, 200, {{"player", device->player}, {"token", device->token}});
  });
}

}  // namespace nevoria::service
