/*
 * Sends HTTP requests one after another on a background thread, so the game's thread never waits
 * for the network. send queues a request and returns its id, the thread performs it with the lock
 * released, and takeAnswers later hands over what has arrived, matched by id. The two sides meet
 * only in Shared, under its lock. fetchText bypasses the queue and blocks its caller until the
 * answer is there or has failed.
 */
#include "runtime/backend/sdl/threaded_http.hpp"

#include <httplib.h>

#include <utility>

namespace rt {

namespace {

constexpr const char* kScheme = "http://";

// One request, waiting for its answer (on the calling thread).
HttpAnswer perform(const HttpAddress& base, const HttpRequest& r) {
  HttpAnswer a;
  HttpAddress to = base;
  std::string path = base.path + r.path;
  if (r.path.rfind(kScheme, 0) == 0) {
    if (!HttpAddress::parse(r.path, to)) return a;
    path = to.path.empty() ? "/" : to.path;
  }
  httplib::Client client(to.host, to.port);
  client.set_connection_timeout(ThreadedHttp::kConnectSeconds, 0);
  client.set_read_timeout(ThreadedHttp::kAnswerSeconds, 0);
  client.set_write_timeout(ThreadedHttp::kAnswerSeconds, 0);
  httplib::Request req;
  req.method = r.method;
  req.path = path;
  for (const auto& [name, value] : r.headers) req.set_header(name, value);
  req.body = r.body;
  std::string body;
  bool tooLarge = false;
  // The body is gathered piece by piece so that the limit holds while it arrives: returning false
  // ends the transfer, and the request then counts as unanswered.
  req.content_receiver = [&](const char* data, std::size_t length, std::uint64_t /*offset*/,
                             std::uint64_t /*total*/) {
    if (body.size() + length > Http::kMaxAnswerBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  };
  httplib::Response res;
  httplib::Error error = httplib::Error::Success;
  if (!client.send(req, res, error) || tooLarge) return a;
  a.status = res.status;
  a.etag = res.get_header_value("ETag");
  const std::string retry = res.get_header_value("Retry-After");
  // Only a plain number of up to five digits is taken, so stoi can neither throw nor overflow. The
  // date form of this header is ignored.
  if (!retry.empty() && retry.size() < 6 && retry.find_first_not_of("0123456789") == std::string::npos)
    a.retryAfter = std::stoi(retry);
  a.body = std::move(body);
  return a;
}

}  // namespace

bool HttpAddress::parse(const std::string& url, HttpAddress& out) {
  if (url.rfind(kScheme, 0) != 0) return false;
  const std::string rest = url.substr(std::char_traits<char>::length(kScheme));
  const std::size_t slash = rest.find('/');
  const std::string hostPort = rest.substr(0, slash);
  out.path = slash == std::string::npos ? "" : rest.substr(slash);
  while (!out.path.empty() && out.path.back() == '/') out.path.pop_back();
  const std::size_t colon = hostPort.rfind(':');
  out.host = hostPort.substr(0, colon);
  out.port = 80;
  if (colon != std::string::npos) {
    const std::string port = hostPort.substr(colon + 1);
    // At most five digits keeps stoi within range; the check at the end then refuses 0 and
    // anything above 65535.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out.port = std::stoi(port);
  }
  return !out.host.empty() && out.port > 0 && out.port < 65536;
}

// What the game's thread and the sending thread share; the thread keeps it
// alive past the network's end while a request is still out.
struct ThreadedHttp::Shared {
  HttpAddress base;
  std::mutex lock;
  std::condition_variable wake;
  std::deque<HttpRequest> queue;
  // Runs in step with queue: both are pushed and popped together under the lock, or answers would
  // get the wrong id.
  std::deque<int> ids;
  std::vector<HttpAnswer> answers;
  bool stopping = false;

  void run() {
    std::unique_lock<std::mutex> held(lock);
    while (true) {
      wake.wait(held, [&] { return stopping || !queue.empty(); });
      // Checked before the queue, so requests still waiting at shutdown are dropped, not sent.
      if (stopping) return;
      HttpRequest r = std::move(queue.front());
      queue.pop_front();
      const int id = ids.front();
      ids.pop_front();
      // Released during the request, or send, takeAnswers and the destructor would block for as
      // long as the server takes. base can be read without it because it is set before the thread
      // starts.
      held.unlock();
      HttpAnswer a = perform(base, r);
      a.id = id;
      held.lock();
      answers.push_back(std::move(a));
    }
  }
};

ThreadedHttp::ThreadedHttp(HttpAddress base) : shared_(std::make_shared<Shared>()) {
  shared_->base = std::move(base);
  // The thread holds its own reference to Shared and not to this object, which may be gone before
  // a slow request returns.
  std::thread([s = shared_] { s->run(); }).detach();
}

// Does not join: a request under way finishes in the background, and the thread then sees the flag
// and ends.
ThreadedHttp::~ThreadedHttp() {
  const std::lock_guard<std::mutex> held(shared_->lock);
  shared_->stopping = true;
  shared_->wake.notify_all();
}

int ThreadedHttp::send(HttpRequest request) {
  const int id = nextId_++;
  const std::lock_guard<std::mutex> held(shared_->lock);
  shared_->queue.push_back(std::move(request));
  shared_->ids.push_back(id);
  shared_->wake.notify_all();
  return id;
}

std::vector<HttpAnswer> ThreadedHttp::takeAnswers() {
  const std::lock_guard<std::mutex> held(shared_->lock);
  return std::exchange(shared_->answers, {});
}

bool fetchText(const std::string& url, std::string& text, std::string& error) {
  if (url.rfind(kScheme, 0) != 0) {
    error = "only http:// addresses can be fetched: " + url;
    return false;
  }
  HttpRequest r;
  r.path = url;
  const HttpAnswer a = perform(HttpAddress{}, r);
  // Status 0 means that no usable answer came: a failed connection, a bad address or a body over
  // the limit.
  if (a.status != 200) {
    error = a.status == 0 ? "no answer from " + url : url + " answered " + std::to_string(a.status);
    return false;
  }
  text = a.body;
  return true;
}

}  // namespace rt
