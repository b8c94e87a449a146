#pragma once
// The push endpoints (docs/online.md): the application server key, a
// browser's subscription, and the game's pending notifications.

namespace nevoria::service {
class HttpService;
}

namespace nevoria::push {

/// Adds GET /v1/push/key, POST /v1/push/subscribe and PUT /v1/push/notifications,
/// with the push part they share (its key read or made now) and its timer started.
void addPushRoutes(service::HttpService& http);

}  // namespace nevoria::push
