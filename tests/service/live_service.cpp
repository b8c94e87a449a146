/*
 * Runs the HTTP service on a thread of its own inside the test process and speaks to it over
 * loopback, so requests pass through real sockets. The constructor settles the options, opens the
 * database and binds the port before the thread starts; the destructor stops the service and joins
 * that thread. The public request methods all go through one sender, which turns a transport
 * failure into a reply with status -1. PostgreSQL services share one cluster per process but take
 * a database each.
 */
#include "tests/service/live_service.hpp"

#include <gtest/gtest.h>

namespace nevoria::service::test {

ThrowawayPostgres* sharedPostgres(std::string& why) {
  // Both statics are set up on the first call, the text first because making the cluster writes to
  // it. A failed start is kept: later calls give null and the reason without trying again.
  static std::string error;
  static const std::unique_ptr<ThrowawayPostgres> cluster = [] {
    auto made = std::make_unique<ThrowawayPostgres>(error);
    return made->running() ? std::move(made) : nullptr;
  }();
  why = error;
  return cluster.get();
}

LiveService::LiveService(const std::string& kind, ServiceOptions options) {
  options.host = "127.0.0.1";
  options.port = 0;
  options.accessLog = false;
  options.trustProxy = true;  // tests speak from many addresses through X-Forwarded-For
  options.dataDir = data_.path().string();
  if (options.replayWorkers == 0) options.replayWorkers = 2;
  // A caller who passes the default thread count on purpose also gets 32, since the two cannot be
  // told apart.
  if (options.httpThreads == ServiceOptions{}.httpThreads) options.httpThreads = 32;
  std::string url;
  if (kind == "postgresql") {
    std::string why;
    ThrowawayPostgres* cluster = sharedPostgres(why);
    if (cluster == nullptr) throw std::runtime_error(why);
    url = cluster->freshDatabase();
  }
  service_ = std::make_unique<HttpService>(options, openDatabase(url, options.dataDir));
  // Port 0 lets the system choose, so the real number is known only from bind().
  port_ = service_->bind();
  if (port_ <= 0) throw std::runtime_error("the service cannot bind a port");
  thread_ = std::thread([this] { service_->run(); });
}

LiveService::~LiveService() {
  service_->stop();
  // Members are destroyed after this body, and destroying a thread still joinable would end the
  // process.
  thread_.join();
}

Reply LiveService::send(const std::string& method, const std::string& path, const std::string& body,
                        const httplib::Headers& headers) {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(30, 0);
  // Any method other than GET, POST and PUT is sent as OPTIONS.
  httplib::Result r = method == "GET"    ? client.Get(path, headers)
                      : method == "POST" ? client.Post(path, headers, body, "application/json")
                      : method == "PUT"  ? client.Put(path, headers, body, "text/plain")
                                         : client.Options(path, headers);
  if (!r) return Reply{-1, httplib::to_string(r.error()), {}};
  return Reply{r->status, r->body, r->headers};
}

Reply LiveService::get(const std::string& path, const httplib::Headers& headers) {
  return send("GET", path, "", headers);
}
Reply LiveService::post(const std::string& path, const std::string& body, const httplib::Headers& headers) {
  return send("POST", path, body, headers);
}
Reply LiveService::put(const std::string& path, const std::string& body, const httplib::Headers& headers) {
  return send("PUT", path, body, headers);
}
Reply LiveService::options(const std::string& path, const httplib::Headers& headers) {
  return send("OPTIONS", path, "", headers);
}

std::pair<std::string, std::string> LiveService::newPlayer() {
  // Each from an address of its own: the players' rate is per address.
  const Reply r = post("/v1/players", "", {{"X-Forwarded-For", "10.9.0." + std::to_string(++players_)}});
  EXPECT_EQ(r.status, 201) << r.body;
  const nlohmann::json j = r.json();
  return {j.value("player", ""), j.value("token", "")};
}

httplib::Headers bearer(const std::string& token, httplib::Headers more) {
  more.emplace("Authorization", "Bearer " + token);
  return more;
}

}  // namespace nevoria::service::test
