#pragma once
// The service's HTTP side: one httplib server, the database, the rates and
// the replay workers, and the helpers every endpoint answers with (JSON
// errors, authentication, rates). Endpoints are added by the route files
// (routes.hpp); docs/online.md is the contract they keep.

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "service/accounts.hpp"
#include "service/database.hpp"
#include "service/push/push_options.hpp"
#include "service/rate_limiter.hpp"
#include "service/replay_pool.hpp"
#include "service/scratch_folder.hpp"

namespace nevoria::service {

struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 8081;  // 0: any free port (bind() says which)
  std::string dataDir = "nevoria-data";
  std::string dbUrl;                         // postgresql://… ; empty: SQLite in dataDir
  std::string staticDir;                     // a web build served beside /v1/ (empty: none)
  std::string assetDir = NEVORIA_ASSET_DIR;  // the game's assets, for replays
  int replayWorkers = 0;                     // 0: one per core
  int httpThreads = 192;
  bool unlimited = false;   // no rate limits (load tests on the loopback only)
  bool trustProxy = false;  // the client's address from X-Forwarded-For's last entry
  bool accessLog = true;
  push::PushOptions push;  // --push-allow, --push-subject, --push-interval
};

class HttpService {
 public:
  static constexpr std::size_t kLargestBody = 1024 * 1024;  // a run's JSON
  static constexpr std::size_t kLargestJson = 4 * 1024;
  static constexpr int kUnavailableRetrySeconds = 5;
  static constexpr time_t kReadTimeoutSeconds = 10;
  static constexpr std::size_t kKeepAliveRequests = 1000;
  static constexpr int kListenBacklog = 1024;

  HttpService(ServiceOptions options, std::unique_ptr<Database> db);
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  /// Binds the port; returns it (the one picked when the options said 0), or -1.
  int bind();
  /// Answers requests until stop().
  void run();
  void stop();

  using Request = httplib::Request;
  using Response = httplib::Response;
  using Handler = std::function<void(const Request&, Response&)>;
  /// Adds an endpoint; a database that is away answers 503, any other fault 500.
  void get(const std::string& pattern, Handler h);
  void post(const std::string& pattern, Handler h);
  void put(const std::string& pattern, Handler h);
  void del(const std::string& pattern, Handler h);

  // What the endpoints answer with.
  static void sendJson(Response& res, int status, const nlohmann::json& body);
  static void sendError(Response& res, int status, const std::string& message);
  /// The caller's player, or nothing with 401 written.
  std::optional<std::string> player(const Request& req, Response& res);
  /// True, with 429 and Retry-After written, when the caller's address is past `perMinute` for `bucket`.
  bool limited(const Request& req, Response& res, std::string_view bucket, double perMinute);
  /// The same for a key of the caller's own (its player).
  bool limited(std::string_view key, Response& res, std::string_view bucket, double perMinute);
  /// True, with 413 written, when the body is longer than `largest`.
  static bool tooLarge(const Request& req, Response& res, std::size_t largest);
  [[nodiscard]] std::string address(const Request& req) const;
  static std::int64_t nowMs();

  [[nodiscard]] Database& db() { return *db_; }
  [[nodiscard]] Accounts& accounts() { return accounts_; }
  [[nodiscard]] RateLimiter& limits() { return limits_; }
  [[nodiscard]] ReplayPool& replays() { return *replays_; }
  [[nodiscard]] const ServiceOptions& options() const { return options_; }
  [[nodiscard]] httplib::Server& server() { return server_; }

 private:
  Handler guarded(Handler h);
  void setUpServer();

  ServiceOptions options_;
  std::unique_ptr<Database> db_;
  Accounts accounts_;
  RateLimiter limits_;
  // Replays' data folders: in the data folder with SQLite (a killed
  // service's leftovers go with it), else in the temporary folder.
  std::unique_ptr<ScratchFolder> scratch_;
  std::unique_ptr<ReplayAssets> assets_;
  std::unique_ptr<ReplayPool> replays_;
  httplib::Server server_;
  int listenSocket_ = -1;
};

}  // namespace nevoria::service
