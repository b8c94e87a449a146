/*
 * Runs the service binary as a child process and polls its health check until it answers or 20
 * seconds have passed. The constructor blocks for that long at most, give or take one request, and
 * a failed start shows only in `ready()`. `end` stops and reaps the child, and the destructor
 * calls it with SIGTERM.
 */
#include "service/service_process.hpp"

#include <fcntl.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "service/throwaway_postgres.hpp"

namespace nevoria::service {
namespace {

constexpr auto kLongestStart = std::chrono::seconds(20);

}  // namespace

ServiceProcess::ServiceProcess(const std::string& binary, const std::vector<std::string>& args) {
  port_ = freeLoopbackPort();
  std::vector<std::string> argv{binary, "--host", "127.0.0.1", "--port", std::to_string(port_), "--quiet"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    // `execv` wants a null-terminated array of pointers; these point into the strings of `argv`,
    // which must stay unchanged until the call.
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  const auto until = std::chrono::steady_clock::now() + kLongestStart;
  // A failed fork leaves `pid_` at -1, which skips the wait.
  while (pid_ > 0 && !ready_ && std::chrono::steady_clock::now() < until) {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(1, 0);
    const auto r = client.Get("/v1/health");
    // `r` is empty while nothing listens yet, so it is tested before the status.
    ready_ = r && r->status == 200;
    if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

ServiceProcess::~ServiceProcess() {
  end(SIGTERM);
}

void ServiceProcess::end(int signal) {
  // Needed because `kill` takes 0 and -1 as whole groups of processes, not as one child.
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Makes a second call, such as the destructor's after an explicit `end`, do nothing instead of
  // signalling an id the system may have reused.
  pid_ = -1;
}

}  // namespace nevoria::service
