/*
 * Wires the three push endpoints to one shared PushService, which is built, and its timer started,
 * when the routes are added. Each handler tests the rate limit first; the two that write then need
 * a player and a body within the size limit, so these refusals come before any parsing. A body
 * that reads goes to the store, and a refused one is answered with 400 and the reader's message.
 */
#include "service/push/push_routes.hpp"

#include <memory>

#include "service/http_service.hpp"
#include "service/push/push_requests.hpp"
#include "service/push/push_service.hpp"

namespace nevoria::push {

namespace {

constexpr double kKeyReadsPerMinute = 120;
constexpr double kSubscribesPerMinute = 10;
constexpr double kListsPerMinute = 30;

}  // namespace

void addPushRoutes(service::HttpService& http) {
  using service::HttpService;
  // The handlers hold the push part: it lives as long as the server does.
  const auto push = std::make_shared<PushService>(http.db(), http.options().push);
  push->startTimer();

  // push is captured by value, which adds an owner, while http is captured by reference and must
  // outlive its handlers.
  http.get("/v1/push/key", [&http, push](const auto& req, auto& res) {
    if (http.limited(req, res, "push-key", kKeyReadsPerMinute)) return;
    HttpService::sendJson(res, 200, {{"key", push->applicationServerKey()}});
  });

  http.post("/v1/push/subscribe", [&http, push](const auto& req, auto& res) {
    if (http.limited(req, res, "push-subscribe", kSubscribesPerMinute)) return;
    const auto player = http.player(req, res);
    if (!player) return;
    if (HttpService::tooLarge(req, res, PushRequests::kMaxBodyBytes)) return;
    const Read<Subscription> read = PushRequests::subscription(req.body, push->guard());
    if (!read.value) return HttpService::sendError(res, 400, read.error);
    push->store().subscribe(*player, *read.value, PushService::nowSeconds());
    HttpService::sendJson(res, 201, {{"subscribed", true}});
  });

  http.put("/v1/push/notifications", [&http, push](const auto& req, auto& res) {
    if (http.limited(req, res, "push-notifications", kListsPerMinute)) return;
    const auto player = http.player(req, res);
    if (!player) return;
    if (HttpService::tooLarge(req, res, PushRequests::kMaxBodyBytes)) return;
    const Read<std::vector<ListedNotification>> read =
        PushRequests::notifications(req.body, PushService::nowSeconds());
    if (!read.value) return HttpService::sendError(res, 400, read.error);
    // An empty array is a valid body and clears the player's pending notifications.
    push->store().replaceList(*player, *read.value);
    HttpService::sendJson(res, 200, {{"notifications", read.value->size()}});
  });
}

}  // namespace nevoria::push
