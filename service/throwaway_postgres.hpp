#pragma once
// A PostgreSQL cluster of its own for tests and benchmarks: made with
// Debian's initdb in a temporary folder, started with pg_ctl on a free port
// of 127.0.0.1, stopped and removed at the end. initdb refuses to run as
// root, so as root the cluster is made and run as the unprivileged user
// `nobody`, which then owns its folder.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nevoria::service {

class ScratchFolder;

/// A port of 127.0.0.1 that nothing listens on now.
int freeLoopbackPort();

class ThrowawayPostgres {
 public:
  static constexpr const char* kUser = "nevoria";

  /// The folder of Debian's PostgreSQL programs; nothing when they are not installed.
  static std::optional<std::filesystem::path> binaries();

  /// Makes and starts the cluster; `error` says why when it could not.
  explicit ThrowawayPostgres(std::string& error);
  ~ThrowawayPostgres();  // stops the cluster and removes its folder
  ThrowawayPostgres(const ThrowawayPostgres&) = delete;
  ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

  [[nodiscard]] bool running() const { return running_; }
  /// postgresql://nevoria@127.0.0.1:PORT/DATABASE
  [[nodiscard]] std::string url(const std::string& database = "postgres") const;
  /// A new empty database; returns its URL.
  std::string freshDatabase();
  /// pg_ctl stop -m fast / start: the server goes away and comes back on the same port.
  bool stop();
  bool start();

 private:
  /// Runs a program of the cluster's folder (as `nobody` when root); its exit status.
  int run(const std::string& program, const std::vector<std::string>& args) const;

  /// The end of what the programs wrote, for a message.
  [[nodiscard]] std::string logTail() const;

  std::unique_ptr<ScratchFolder> folder_;  // removed after the cluster is stopped
  std::filesystem::path bin_;
  std::filesystem::path root_;
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
};

}  // namespace nevoria::service
