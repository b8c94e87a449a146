// The desktop's network: requests go out from a background thread and
// their answers wait until the game collects them; nothing the service
// sends (or fails to send) reaches the game in any other way. A small
// server of the test's own on 127.0.0.1, on a port the system picks.

#include "runtime/backend/sdl/threaded_http.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace rt {
namespace {

class ThreadedHttpTest : public ::testing::Test {
 protected:
  // The routes answer with what they received, so the tests can check the sending side too: the
  // GET repeats the Authorization header, and the PUT chooses its status by If-Match and returns
  // the first nine bytes of the body.
  void SetUp() override {
    server_.Get("/v1/save", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("ETag", "\"7\"");
      res.set_content("[cloud]\nversion=7\nauth=" + req.get_header_value("Authorization") + "\n",
                      "text/plain");
    });
    server_.Put("/v1/save", [](const httplib::Request& req, httplib::Response& res) {
      res.status = req.get_header_value("If-Match") == "\"7\"" ? 200 : 412;
      res.set_content(req.body.substr(0, 9), "text/plain");
    });
    server_.Post("/v1/players", [](const httplib::Request&, httplib::Response& res) {
      res.status = 429;
      res.set_header("Retry-After", "30");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // One byte above the limit, the smallest answer that has to be refused.
      res.set_content(std::string(Http::kMaxAnswerBytes + 1, 'x'), "text/plain");
    });
    // The port is bound before the thread starts, so base() is right as soon as SetUp() returns. A
    // failed bind does not give a positive port and stops the test here.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // listen_after_bind() blocks until the server is stopped, hence the thread. The loop after it
    // waits up to 200 * 5 ms, one second, for the server to be running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 200 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The server must stop first, because the thread ends only when listening does. The join cannot
  // be left out: destroying a joinable std::thread terminates the program.
  void TearDown() override {
    server_.stop();
    thread_.join();
  }
  [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Collects answers as a frame would, once every few milliseconds, until
  // `count` came (or a few seconds went by).
  static std::vector<HttpAnswer> collect(Http& http, std::size_t count) {
    // Tries 500 times, 10 ms apart, so it gives up after about five seconds and returns what it
    // has. Callers must check the size before they index the result.
    std::vector<HttpAnswer> got;
    for (int i = 0; i < 500 && got.size() < count; ++i) {
      for (HttpAnswer& a : http.takeAnswers()) got.push_back(std::move(a));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return got;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(ThreadedHttpTest, AnswersComeInOrderWithTheirStatusTagAndBody) {
  HttpAddress address;
  ASSERT_TRUE(HttpAddress::parse(base(), address));
  ThreadedHttp http(address);
  HttpRequest get;
  get.path = "/v1/save";
  get.headers.emplace_back("Authorization", "Bearer abc");
  HttpRequest put;
  put.method = "PUT";
  put.path = "/v1/save";
  put.headers.emplace_back("If-Match", "\"7\"");
  put.body = "[cloud]\nversion=8\n";
  // A copy of the PUT with its headers replaced, not added to. The server accepts only tag "7", so
  // tag "3" gets 412.
  HttpRequest stale = put;
  stale.headers = {{"If-Match", "\"3\""}};
  HttpRequest join;
  join.method = "POST";
  join.path = "/v1/players";
  // A braced list is evaluated from left to right, so the ids stand in the order of sending, and
  // the answers are then expected in that same order.
  const int ids[] = {http.send(get), http.send(put), http.send(stale), http.send(join)};
  const std::vector<HttpAnswer> got = collect(http, 4);
  ASSERT_EQ(got.size(), 4U);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].id, ids[i]);
  EXPECT_EQ(got[0].status, 200);
  EXPECT_EQ(got[0].etag, "\"7\"");
  EXPECT_EQ(got[0].body, "[cloud]\nversion=7\nauth=Bearer abc\n");
  EXPECT_EQ(got[1].status, 200);
  // Nine bytes of the body sent: the seven of "[cloud]", the line break and the "v" of version.
  EXPECT_EQ(got[1].body, "[cloud]\nv");
  EXPECT_EQ(got[2].status, 412);
  EXPECT_EQ(got[3].status, 429);
  EXPECT_EQ(got[3].retryAfter, 30);
}

TEST_F(ThreadedHttpTest, NoServiceOrAnOversizedAnswerIsNoAnswer) {
  HttpAddress address;
  ASSERT_TRUE(HttpAddress::parse(base(), address));
  ThreadedHttp http(address);
  HttpRequest huge;
  huge.path = "/huge";
  HttpRequest nowhere;
  nowhere.path = "http://127.0.0.1:1/v1/health";  // nothing listens on port 1
  http.send(huge);
  http.send(nowhere);
  // A failed request still yields an answer, with its own status and in its turn, so the game is
  // not left waiting for an id that never comes back.
  const std::vector<HttpAnswer> got = collect(http, 2);
  ASSERT_EQ(got.size(), 2U);
  EXPECT_EQ(got[0].status, HttpAnswer::kNoAnswer);
  EXPECT_TRUE(got[0].body.empty());
  EXPECT_EQ(got[1].status, HttpAnswer::kNoAnswer);
}

TEST(HttpAddressTest, OnlyPlainHttpAddressesAreTaken) {
  struct Case {
    const char* url;
    bool taken;
    const char* host;
    int port;
    const char* path;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8081", true, "127.0.0.1", 8081, ""},
      {"http://example.org/base/", true, "example.org", 80, "/base"},
      {"https://example.org", false, "", 0, ""},
      {"http://:80", false, "", 0, ""},
      {"http://host:99999", false, "", 0, ""},
      {"http://host:8x", false, "", 0, ""},
      {"ftp://host", false, "", 0, ""},
  };
  for (const Case& c : cases) {
    HttpAddress a;
    EXPECT_EQ(HttpAddress::parse(c.url, a), c.taken) << c.url;
    // The fields are compared only for accepted addresses; what a refused one leaves in them is
    // not part of the contract.
    if (!c.taken) continue;
    EXPECT_EQ(a.host, c.host);
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.path, c.path);
  }
}

}  // namespace
}  // namespace rt
