/*
 * Sets up a private PostgreSQL server by running its command-line programs, then makes databases
 * on it through libpq. The constructor works through its steps in order, and the first failure
 * fills error and leaves running() false. Programs go through run(), which collects their output
 * in a log that logTail() quotes. Folder and port outlast a stop(), so start() brings back the
 * same data at the same URLs.
 */
#include "service/throwaway_postgres.hpp"

#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "service/database.hpp"
#include "service/scratch_folder.hpp"

namespace nevoria::service {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnprivileged = "nobody";

}  // namespace

int freeLoopbackPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  int port = 0;
  // Port 0 in the address asks the kernel for an unused one, which getsockname reads back; the
  // result is 0 when either call fails.
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
    port = ntohs(a.sin_port);
  }
  ::close(s);
  return port;
}

std::optional<fs::path> ThrowawayPostgres::binaries() {
  std::error_code ec;
  std::optional<fs::path> best;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    const fs::path bin = entry.path() / "bin";
    // Directory order is unspecified, so the greatest path wins: with 15 and 16 installed, 16. A
    // missing parent folder means an empty loop and no result.
    if (fs::exists(bin / "initdb", ec) && fs::exists(bin / "pg_ctl", ec) && (!best || bin > *best))
      best = bin;
  }
  return best;
}

ThrowawayPostgres::ThrowawayPostgres(std::string& error) {
  const auto bin = binaries();
  if (!bin) {
    error = "PostgreSQL's programs are not installed (/usr/lib/postgresql/*/bin)";
    return;
  }
  bin_ = *bin;
  try {
    folder_ = std::make_unique<ScratchFolder>("nevoria-pg");
  } catch (const std::exception& e) {
    error = e.what();
    return;
  }
  root_ = folder_->path();
  if (::geteuid() == 0) {
    const passwd* user = ::getpwnam(kUnprivileged);
    if (user == nullptr || ::chown(root_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      error = std::string("cannot give the cluster's folder to ") + kUnprivileged;
      return;
    }
  }
  if (run("initdb", {"-D", (root_ / "data").string(), "-U", kUser, "--auth=trust", "-E", "UTF8",
                     "--no-locale", "--no-sync"}) != 0) {
    error = "initdb failed: " + logTail();
    return;
  }
  port_ = freeLoopbackPort();
  if (!start()) error = "the cluster did not start: " + logTail();
}

// The body runs before folder_ is destroyed, so the server is told to stop before its files are
// removed.
ThrowawayPostgres::~ThrowawayPostgres() {
  // Thrown away: no shutdown checkpoint to wait for.
  if (running_) run("pg_ctl", {"-D", (root_ / "data").string(), "-m", "immediate", "-w", "-t", "60", "stop"});
}

int ThrowawayPostgres::run(const std::string& program, const std::vector<std::string>& args) const {
  std::vector<std::string> argv;
  if (::geteuid() == 0) argv = {"runuser", "-u", kUnprivileged, "--"};
  argv.push_back((bin_ / program).string());
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string log = (root_ / "log").string();
  const pid_t child = ::fork();
  if (child == 0) {
    // What the programs say goes to the cluster's log, never to the test's output.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    ::execvp(pointers[0], pointers.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  // 127 comes back when exec fails, -1 when the fork or the wait failed or a signal ended the
  // child; callers take only 0 as success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ThrowawayPostgres::start() {
  // The Unix socket goes into the cluster's own folder, because the default place may not be
  // writable for this user.
  const std::string options = "-p " + std::to_string(port_) + " -k " + root_.string() +
                              " -c listen_addresses=127.0.0.1 -c max_connections=300";
  // With -w pg_ctl waits up to 60 seconds for the server to be ready, so true means clients can
  // connect.
  running_ = run("pg_ctl", {"-D", (root_ / "data").string(), "-l", (root_ / "server.log").string(), "-w",
                            "-t", "60", "-o", options, "start"}) == 0;
  return running_;
}

bool ThrowawayPostgres::stop() {
  const bool stopped =
      run("pg_ctl", {"-D", (root_ / "data").string(), "-m", "fast", "-w", "-t", "60", "stop"}) == 0;
  // After a failed stop the flag stays set, and the destructor tries again.
  if (stopped) running_ = false;
  return stopped;
}

std::string ThrowawayPostgres::logTail() const {
  static constexpr std::size_t kTail = 2000;
  std::ifstream in(root_ / "log");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  // A log of 5000 bytes is cut to its last 2000, from byte 3000 on; a missing one gives an empty
  // string.
  return all.size() > kTail ? all.substr(all.size() - kTail) : all;
}

std::string ThrowawayPostgres::url(const std::string& database) const {
  return "postgresql://" + std::string(kUser) + "@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string ThrowawayPostgres::freshDatabase() {
  const std::string name = "t" + std::to_string(++databases_);
  PGconn* admin = PQconnectdb(url().c_str());
  // Without a connection PQexec returns null, which PQresultStatus reports as a fatal error and
  // PQclear accepts, so a server that is down ends in the throw below.
  PGresult* made = PQexec(admin, ("CREATE DATABASE " + name).c_str());
  const bool ok = PQresultStatus(made) == PGRES_COMMAND_OK;
  PQclear(made);
  PQfinish(admin);
  if (!ok) throw DatabaseUnavailable("cannot make database " + name);
  return url(name);
}

}  // namespace nevoria::service
