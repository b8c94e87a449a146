#pragma once
// A service answering on 127.0.0.1 (a free port) inside the test's process,
// over a fresh database of either kind: SQLite in a temporary folder, or a
// new database of the process's one throwaway PostgreSQL cluster. Requests
// go through a real HTTP client.

#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "service/http_service.hpp"
#include "service/throwaway_postgres.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria::service::test {

/// The process's cluster, made on first use and stopped at exit; null, with
/// `why` set, when it cannot be made (PostgreSQL not installed).
ThrowawayPostgres* sharedPostgres(std::string& why);

/// An answer as a client sees it.
struct Reply {
  int status = 0;
  std::string body;
  httplib::Headers headers;

  [[nodiscard]] nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
  [[nodiscard]] std::string header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }
};

class LiveService {
 public:
  /// `kind` is "sqlite" or "postgresql" (which needs sharedPostgres()).
  explicit LiveService(const std::string& kind, ServiceOptions options = {});
  ~LiveService();
  LiveService(const LiveService&) = delete;
  LiveService& operator=(const LiveService&) = delete;

  Reply get(const std::string& path, const httplib::Headers& headers = {});
  Reply post(const std::string& path, const std::string& body, const httplib::Headers& headers = {});
  Reply put(const std::string& path, const std::string& body, const httplib::Headers& headers = {});
  Reply options(const std::string& path, const httplib::Headers& headers = {});

  /// A new player: {id, token}.
  std::pair<std::string, std::string> newPlayer();

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] HttpService& service() { return *service_; }

 private:
  Reply send(const std::string& method, const std::string& path, const std::string& body,
             const httplib::Headers& headers);
  rt::test_util::TempDir data_;
  std::unique_ptr<HttpService> service_;
  std::thread thread_;
  int port_ = -1;
  int players_ = 0;
};

/// "Authorization: Bearer TOKEN" (and any more headers).
httplib::Headers bearer(const std::string& token, httplib::Headers more = {});

}  // namespace nevoria::service::test
