#pragma once
// nevoria-service as a process of its own, for the fault tests and the
// benchmark: started on a free port of 127.0.0.1, waited for until it
// answers its health check, and stopped (or killed outright) by its id.

#include <sys/types.h>

#include <string>
#include <vector>

namespace nevoria::service {

class ServiceProcess {
 public:
  /// Starts `binary` with `args` plus --host 127.0.0.1 --port (a free one)
  /// --quiet; `ready()` says whether it answered within a few seconds.
  ServiceProcess(const std::string& binary, const std::vector<std::string>& args);
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  [[nodiscard]] bool ready() const { return ready_; }
  [[nodiscard]] int port() const { return port_; }
  /// Sends `signal` and waits for the process to end.
  void end(int signal);

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool ready_ = false;
};

}  // namespace nevoria::service
