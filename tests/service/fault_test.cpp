// Faults a real deployment meets: the service killed outright in the middle
// of a thousand saves (every save it acknowledged is there after the
// restart), and PostgreSQL restarted under load (the service finds it again
// by itself: no server error once it is back).

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "service/service_process.hpp"
#include "tests/runtime/services/temp_dir.hpp"
#include "tests/service/live_service.hpp"

namespace nevoria::service::test {
namespace {

std::string saveText(long long version) {
  return "[cloud]\nversion=" + std::to_string(version) +
         "\n[store]\nbalance=" + std::to_string(80 + version) + "\n";
}

/// One device's saves, one after another, each naming the revision before it.
struct Device {
  std::string token;
  long long acknowledged = 0;  // the last revision the service answered 200/201 for
  long long sent = 0;          // the last revision sent (maybe written, not answered)
};

/// Sends the device's next save; the answer's status (-1: no answer).
int nextSave(httplib::Client& client, Device& d) {
  const long long next = d.acknowledged + 1;
  httplib::Headers h{{"Authorization", "Bearer " + d.token}};
  if (d.acknowledged == 0) {
    h.emplace("If-None-Match", "*");
  } else {
    h.emplace("If-Match", "\"" + std::to_string(d.acknowledged) + "\"");
  }
  d.sent = next;
  const auto r = client.Put("/v1/save", h, saveText(next), "text/plain");
  if (!r) return -1;
  if (r->status == 200 || r->status == 201) d.acknowledged = next;
  return r->status;
}

std::string newToken(httplib::Client& client) {
  const auto r = client.Post("/v1/players", "", "application/json");
  return r && r->status == 201 ? nlohmann::json::parse(r->body).value("token", "") : "";
}

TEST(ServiceFault, KilledDuringAThousandSavesKeepsEveryAcknowledgedOne) {
  constexpr int kDevices = 10;
  constexpr int kSaves = 1000;
  constexpr int kKillAfter = 400;
  rt::test_util::TempDir data;
  const std::vector<std::string> args{"--data", data.path().string(), "--unlimited"};
  std::vector<Device> devices(kDevices);
  {
    ServiceProcess service(NEVORIA_SERVICE_BINARY, args);
    ASSERT_TRUE(service.ready());
    httplib::Client setup("127.0.0.1", service.port());
    for (Device& d : devices) d.token = newToken(setup);

    std::atomic<int> answered{0};
    std::vector<std::thread> writers;
    for (Device& d : devices) {
      writers.emplace_back([&, port = service.port()] {
        httplib::Client client("127.0.0.1", port);
        while (answered < kSaves) {
          const int status = nextSave(client, d);
          if (status < 0) return;  // the service is gone
          ASSERT_TRUE(status == 200 || status == 201) << status;
          ++answered;
        }
      });
    }
    while (answered < kKillAfter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    service.end(SIGKILL);
    for (std::thread& t : writers) t.join();
  }

  ServiceProcess again(NEVORIA_SERVICE_BINARY, args);
  ASSERT_TRUE(again.ready());
  httplib::Client client("127.0.0.1", again.port());
  long long acknowledged = 0;
  for (Device& d : devices) {
    const auto r = client.Get("/v1/save", {{"Authorization", "Bearer " + d.token}});
    ASSERT_TRUE(r);
    if (d.acknowledged == 0) {
      EXPECT_TRUE(r->status == 404 || r->body == saveText(1));
      continue;
    }
    ASSERT_EQ(r->status, 200);
    const long long stored = std::stoll(r->get_header_value("ETag").substr(1));
    // Every acknowledged save is there; the one in flight at the kill may be too.
    EXPECT_GE(stored, d.acknowledged);
    EXPECT_LE(stored, d.sent);
    EXPECT_EQ(r->body, saveText(stored));
    acknowledged += d.acknowledged;
    d.acknowledged = stored;
  }
  EXPECT_GE(acknowledged, kKillAfter);
  // The restarted service takes the rest of the thousand.
  for (long long done = acknowledged; done < kSaves; ++done) {
    Device& d = devices[static_cast<std::size_t>(done) % devices.size()];
    ASSERT_EQ(nextSave(client, d), d.acknowledged == 1 ? 201 : 200);
  }
}

TEST(ServiceFault, PostgresRestartedMidRunIsFoundAgain) {
  std::string why;
  ThrowawayPostgres* cluster = sharedPostgres(why);
  if (cluster == nullptr) GTEST_SKIP() << "no PostgreSQL to test against: " << why;
  ServiceOptions options;
  options.unlimited = true;
  LiveService live("postgresql", options);

  constexpr int kDevices = 6;
  std::vector<Device> devices(kDevices);
  for (Device& d : devices) d.token = live.newPlayer().second;

  using Clock = std::chrono::steady_clock;
  std::atomic<bool> running{true};
  std::atomic<Clock::rep> backAt{Clock::time_point::max().time_since_epoch().count()};
  std::atomic<int> unavailable{0}, afterBack{0};
  std::mutex failures;
  std::vector<std::string> serverErrors;
  std::vector<std::thread> writers;
  for (Device& d : devices) {
    writers.emplace_back([&] {
      httplib::Client client("127.0.0.1", live.port());
      while (running) {
        const Clock::time_point sentAt = Clock::now();
        const int status = nextSave(client, d);
        const bool afterItIsBack = sentAt.time_since_epoch().count() > backAt.load();
        if (status == 503) ++unavailable;
        if (afterItIsBack) ++afterBack;
        if (status != 200 && status != 201 && (afterItIsBack || status != 503)) {
          std::lock_guard lock(failures);
          serverErrors.push_back(std::to_string(status) +
                                 (afterItIsBack ? " after the restart" : " during it"));
        }
        // 412: a write that landed as the connection dropped was answered as lost; read it back.
        if (status == 412) d.acknowledged = d.sent;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(cluster->stop());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(cluster->start());
  backAt = Clock::now().time_since_epoch().count();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  running = false;
  for (std::thread& t : writers) t.join();

  EXPECT_GT(unavailable.load(), 0) << "the outage was seen (503 with Retry-After)";
  EXPECT_GT(afterBack.load(), 20) << "saves went on after the restart";
  EXPECT_TRUE(serverErrors.empty()) << serverErrors.size() << " failures, first: " << serverErrors.front();
  for (Device& d : devices) {
    const Reply r = live.get("/v1/save", bearer(d.token));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.header("ETag"), "\"" + std::to_string(d.acknowledged) + "\"");
  }
}

}  // namespace
}  // namespace nevoria::service::test
