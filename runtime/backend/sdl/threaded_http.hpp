#pragma once
// The desktop's network: requests go out one after another from a
// background thread (cpp-httplib's client), answers wait in a queue until
// the frame collects them, so the game's thread never waits on a socket.
// Plain http:// addresses only (the desktop is a development build).

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/services/http.hpp"

namespace rt {

/// An http:// address taken apart.
struct HttpAddress {
  std::string host;
  int port = 80;
  std::string path;  // "" or "/base"
  /// Reads "http://host[:port][/path]"; false for anything else.
  static bool parse(const std::string& url, HttpAddress& out);
};

class ThreadedHttp : public Http {
 public:
  /// Seconds a request may take to connect, and to answer.
  static constexpr int kConnectSeconds = 5;
  static constexpr int kAnswerSeconds = 10;

  /// A network to the service at `base` (an http:// address).
  explicit ThreadedHttp(HttpAddress base);
  /// Lets a request in flight finish on its own; the program does not wait for it.
  ~ThreadedHttp() override;
  ThreadedHttp(const ThreadedHttp&) = delete;
  ThreadedHttp& operator=(const ThreadedHttp&) = delete;

  int send(HttpRequest request) override;
  std::vector<HttpAnswer> takeAnswers() override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  int nextId_ = 1;
};

/// Fetches one text at once, waiting for it (the desktop's `--replay URL`,
/// before the window opens). False, with `error` set, when it did not come.
bool fetchText(const std::string& url, std::string& text, std::string& error);

}  // namespace rt
