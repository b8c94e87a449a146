#pragma once
// A copy of the built program running headless on a data folder, fed its
// script line by line through standard input while it runs, its log read
// from standard error. Two of them on one folder are two windows on one save.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace nevoria::test {

class RunningCopy {
 public:
  explicit RunningCopy(const std::string& dataDir) {
    int in[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::string binary = NEVORIA_BINARY;
    std::string folder = dataDir;
    char headless[] = "--headless";
    char dataFlag[] = "--data-dir";
    char scriptFlag[] = "--script";
    char fromInput[] = "-";
    char* argv[] = {binary.data(), headless, dataFlag, folder.data(), scriptFlag, fromInput, nullptr};
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(err[1]);
    in_ = in[1];
    err_ = err[0];
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;
  ~RunningCopy() { finish(); }

  [[nodiscard]] bool running() const { return pid_ > 0; }

  /// Hands the program more of its script.
  void send(const std::string& lines) {
    std::string_view rest = lines;
    while (!rest.empty() && in_ >= 0) {
      const ssize_t n = ::write(in_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  /// Reads the program's log until a line holding `text`; false when its
  /// output ends first.
  bool waitForLog(const std::string& text) {
    for (;;) {
      if (const std::size_t at = log_.find(text, searched_); at != std::string::npos) {
        searched_ = at + text.size();
        return true;
      }
      searched_ = log_.size() > text.size() ? log_.size() - text.size() : 0;
      if (!readMore()) return false;
    }
  }

  /// Ends the script and waits for the program; its exit status (-1 when it
  /// did not exit by itself).
  int finish() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    while (readMore()) {
    }
    if (err_ >= 0) ::close(err_);
    err_ = -1;
    if (pid_ <= 0) return status_;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status_;
  }

  /// Everything the program logged so far.
  [[nodiscard]] const std::string& log() const { return log_; }

 private:
  bool readMore() {
    if (err_ < 0) return false;
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(err_, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      log_.append(buf, static_cast<std::size_t>(n));
      return true;
    }
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int err_ = -1;
  int status_ = -1;
  std::string log_;
  std::size_t searched_ = 0;
};

}  // namespace nevoria::test
