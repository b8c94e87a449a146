/*
 * Puts an HTTP server in front of the database, the accounts, the rate limits and the replay
 * workers. The constructor migrates the schema, starts from that to build the rest, and has
 * addRoutes add the endpoints; bind must then succeed before run, which serves until stop.
 * Handlers added through get, post, put and del run inside guarded, which turns exceptions into
 * answers. The checks player, limited and tooLarge write the refusal themselves, so a handler only
 * has to return when one of them turns the request down.
 */
#include "service/http_service.hpp"

#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "service/routes.hpp"

namespace nevoria::service {
namespace {

// hardware_concurrency may return 0 when the count is unknown, hence at least one worker.
int replayWorkers(int asked) {
  if (asked > 0) return asked;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

// accounts_ keeps a reference to *db_, so db_ must stay declared before it: members are built in
// the order of the class, not of this list.
HttpService::HttpService(ServiceOptions options, std::unique_ptr<Database> db)
    : options_(std::move(options)), db_(std::move(db)), accounts_(*db_) {
  db_->migrate(builtInMigrations());
  limits_.setUnlimited(options_.unlimited);
  assets_ = std::make_unique<ReplayAssets>(options_.assetDir);
  scratch_ = db_->kind() == "sqlite" ? std::make_unique<ScratchFolder>("replays", options_.dataDir)
                                     : std::make_unique<ScratchFolder>("nevoria-service");
  // The pool is built on the assets and the scratch path, so both must exist by now.
  replays_ = std::make_unique<ReplayPool>(*assets_, scratch_->path(), replayWorkers(options_.replayWorkers));
  setUpServer();
  addRoutes(*this);
}

// The server stops before the pool goes, because handlers reach the pool through replays().
HttpService::~HttpService() {
  server_.stop();
  replays_.reset();
}

void HttpService::setUpServer() {
  const int threads = options_.httpThreads;
  // httplib owns and deletes the pool returned here. A connection keeps its thread while it is
  // kept alive, so httpThreads bounds the connections served at once.
  server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  server_.set_payload_max_length(kLargestBody);
  // Answers go out at once, not held back to join the next write (each
  // answer is a few small writes; the client's delayed ACK would stall them).
  server_.set_tcp_nodelay(true);
  // This replaces httplib's own socket options, so SO_REUSEADDR has to be set here; it lets a
  // restarted service bind while old connections still linger. The socket is remembered for the
  // second listen in bind().
  server_.set_socket_options([this](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = sock;
  });
  server_.set_read_timeout(kReadTimeoutSeconds, 0);
  server_.set_write_timeout(kReadTimeoutSeconds, 0);
  server_.set_keep_alive_max_count(kKeepAliveRequests);
  server_.set_post_routing_handler([](const Request&, Response& res) {
    // No cookie is ever used: the token travels in Authorization, so any origin may call.
    res.set_header("Access-Control-Allow-Origin", "*");
    // A script from another origin cannot read these two headers unless they are named here.
    res.set_header("Access-Control-Expose-Headers", "ETag, Retry-After");
  });
  // Browsers ask this before a cross-origin call that carries Authorization; they may remember the
  // answer for 86400 seconds, one day.
  server_.Options(R"(/v1/.*)", [](const Request&, Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, DELETE, OPTIONS");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, If-Match, If-None-Match");
    res.set_header("Access-Control-Max-Age", "86400");
  });
  server_.set_error_handler([](const Request&, Response& res) {
    // The error handler also runs for error statuses an endpoint set itself; a body means its own
    // message is already written and must stay.
    if (!res.body.empty()) return;
    const char* why = res.status == 404   ? "no such endpoint"
                      : res.status == 413 ? "the body is too large"
                                          : "the request cannot be answered";
    sendError(res, res.status, why);
  });
  // Catches what is thrown by routes added straight to server(), which guarded does not wrap.
  server_.set_exception_handler([](const Request&, Response& res, const std::exception_ptr&) {
    sendError(res, 500, "internal error");
  });
  if (options_.accessLog) {
    // Method, path and status only: never a header, a body or a query.
    server_.set_logger([](const Request& req, const Response& res) {
      std::clog << req.method << ' ' << req.path << ' ' << res.status << '\n';
    });
  }
}

// The server is already listening when listen is called again; the second call only changes the
// queue's length, which the system may cap.
int HttpService::bind() {
  const int port = options_.port == 0 ? server_.bind_to_any_port(options_.host)
                   : server_.bind_to_port(options_.host, options_.port) ? options_.port
                                                                        : -1;
  // The library listens with a queue of 5; many clients connecting at once
  // would wait a second for their retry. A longer queue takes them all.
  if (port > 0 && listenSocket_ >= 0) ::listen(listenSocket_, kListenBacklog);
  return port;
}

// Blocks the calling thread, so stop() has to come from another one.
void HttpService::run() {
  server_.listen_after_bind();
}

void HttpService::stop() {
  server_.stop();
}

// DatabaseUnavailable is itself a std::exception, so its catch must come first or it would answer
// 500. DatabaseError falls to the second catch. The details go to the log, and the client gets a
// fixed message.
HttpService::Handler HttpService::guarded(Handler h) {
  return [h = std::move(h)](const Request& req, Response& res) {
    try {
      h(req, res);
    } catch (const DatabaseUnavailable& e) {
      std::clog << "database away: " << e.what() << '\n';
      res.set_header("Retry-After", std::to_string(kUnavailableRetrySeconds));
      sendError(res, 503, "the service cannot reach its database; try again later");
    } catch (const std::exception& e) {
      std::clog << "fault: " << req.method << ' ' << req.path << ": " << e.what() << '\n';
      sendError(res, 500, "internal error");
    }
  };
}

void HttpService::get(const std::string& pattern, Handler h) {
  server_.Get(pattern, guarded(std::move(h)));
}
void HttpService::post(const std::string& pattern, Handler h) {
  server_.Post(pattern, guarded(std::move(h)));
}
void HttpService::put(const std::string& pattern, Handler h) {
  server_.Put(pattern, guarded(std::move(h)));
}
void HttpService::del(const std::string& pattern, Handler h) {
  server_.Delete(pattern, guarded(std::move(h)));
}

void HttpService::sendJson(Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  // dump() throws on a string that is not valid UTF-8; in a guarded handler that becomes a 500.
  res.set_content(body.dump(), "application/json");
}

void HttpService::sendError(Response& res, int status, const std::string& message) {
  sendJson(res, status, nlohmann::json{{"error", message}});
}

std::optional<std::string> HttpService::player(const Request& req, Response& res) {
  static constexpr std::string_view kScheme = "bearer ";
  const std::string header = req.get_header_value("Authorization");
  std::optional<std::string> found;
  // The size test keeps std::equal inside the header and turns away a scheme with no token after
  // it. Only the header's letters are lowered, so kScheme must stay lowercase; "BEARER " matches
  // too.
  if (header.size() > kScheme.size() &&
      std::equal(kScheme.begin(), kScheme.end(), header.begin(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
    found = accounts_.playerForToken(std::string_view(header).substr(kScheme.size()));
  }
  if (!found) {
    res.set_header("WWW-Authenticate", "Bearer");
    sendError(res, 401, "a valid token is needed (Authorization: Bearer TOKEN)");
  }
  return found;
}

bool HttpService::limited(const Request& req, Response& res, std::string_view bucket, double perMinute) {
  return limited(address(req), res, bucket, perMinute);
}

bool HttpService::limited(std::string_view key, Response& res, std::string_view bucket, double perMinute) {
  // take gives nothing when the request may pass, else the seconds to wait.
  const std::optional<int> wait = limits_.take(bucket, key, perMinute);
  if (!wait) return false;
  res.set_header("Retry-After", std::to_string(*wait));
  sendError(res, 429, "too many requests; try again in " + std::to_string(*wait) + " s");
  return true;
}

// A body of exactly `largest` bytes passes. The server's own limit, kLargestBody, applies before
// this one, so a larger value here has no effect.
bool HttpService::tooLarge(const Request& req, Response& res, std::size_t largest) {
  if (req.body.size() <= largest) return false;
  sendError(res, 413, "the body is larger than " + std::to_string(largest) + " bytes");
  return true;
}

// With trustProxy, "a, b" gives "b": the last entry is the one the nearest proxy added, while
// earlier ones may come from the client. A blank last entry falls back to the connection's
// address.
std::string HttpService::address(const Request& req) const {
  if (options_.trustProxy && req.has_header("X-Forwarded-For")) {
    const std::string chain = req.get_header_value("X-Forwarded-For");
    const std::size_t comma = chain.rfind(',');
    std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
    const std::size_t first = last.find_first_not_of(' ');
    return first == std::string::npos ? req.remote_addr : last.substr(first);
  }
  return req.remote_addr;
}

// Wall-clock time, not a steady clock, so that times stored in the database keep their meaning
// after a restart.
std::int64_t HttpService::nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace nevoria::service
