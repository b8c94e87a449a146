#pragma once
// The game's way to the online service: requests are queued and their
// answers collected once a frame, so a frame never waits on the network.
// The desktop sends them from a background thread, the browser through the
// page's fetch; headless runs and tests use the fake below.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
  std::string method = "GET";
  /// The path on the service ("/v1/save"), or a whole http(s) address.
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpAnswer {
  /// Status 0: no answer came (offline, refused, timed out, too large).
  static constexpr int kNoAnswer = 0;
  int id = 0;
  int status = kNoAnswer;
  /// The answer's ETag header ("" when it had none).
  std::string etag;
  /// The answer's Retry-After header in seconds (0 when it had none).
  int retryAfter = 0;
  std::string body;
  [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
};

class Http {
 public:
  /// An answer larger than this is dropped (status 0): nothing the service
  /// sends comes near it.
  static constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;

  virtual ~Http() = default;
  /// Queues a request; returns its id (above 0). Never waits.
  virtual int send(HttpRequest request) = 0;
  /// The answers that came in since the last call, in order. Never waits.
  virtual std::vector<HttpAnswer> takeAnswers() = 0;
  /// Whether this program knows a service to talk to at all.
  [[nodiscard]] virtual bool reachable() const { return true; }
};

/// A network without a service: every request is answered with status 0 at
/// the next collection.
class NoHttp : public Http {
 public:
  int send(HttpRequest request) override;
  std::vector<HttpAnswer> takeAnswers() override;
  [[nodiscard]] bool reachable() const override { return false; }

 private:
  int nextId_ = 1;
  std::vector<HttpAnswer> answers_;
};

/// A scriptable network for tests: a handler stands for the service and
/// answers each request; the answer is collected `delay` collections after
/// the request was sent (one collection a frame, so `delay` frames). Offline,
/// every request is answered with status 0.
class FakeHttp : public Http {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  void setHandler(Handler h) { handler_ = std::move(h); }
  void setOffline(bool offline) { offline_ = offline; }
  void setDelay(int collections) { delay_ = collections; }

  int send(HttpRequest request) override;
  std::vector<HttpAnswer> takeAnswers() override;

  /// Every request sent so far, in order.
  [[nodiscard]] const std::vector<HttpRequest>& sent() const { return sent_; }
  /// Requests sent and not yet collected.
  [[nodiscard]] std::size_t inFlight() const { return waiting_.size(); }

 private:
  struct Waiting {
    HttpAnswer answer;
    int collectionsLeft = 0;
  };
  Handler handler_;
  bool offline_ = false;
  int delay_ = 1;
  int nextId_ = 1;
  std::vector<HttpRequest> sent_;
  std::vector<Waiting> waiting_;
};

/// The value of a header of a request, "" when absent (names compared
/// without regard to case).
std::string headerValue(const HttpRequest& request, const std::string& name);

}  // namespace rt
