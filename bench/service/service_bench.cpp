// make service-bench: the online service's figures beside their targets, on
// the loopback only, each phase bounded in count and time.
//   - 100 clients saving, then reading, on each database (the service a
//     process of its own, with its rate limits off: --unlimited);
//   - runs verified per second on one core, and a minute's run replayed.
// Usage: nevoria-service-bench SERVICE_BINARY [--clients N] [--seconds S]

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/service/xtreme_pilot.hpp"
#include "service/replay_check.hpp"
#include "service/scratch_folder.hpp"
#include "service/service_process.hpp"
#include "service/throwaway_postgres.hpp"

namespace {

using namespace nevoria::service;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultClients = 100;
constexpr double kDefaultSeconds = 4;
constexpr long long kMostRequests = 100000;  // per phase
// The figures are printed beside target texts written out by hand, such as ">= 1000", so a new
// value here needs the same change in the `figure` calls.
constexpr double kWritesTarget = 1000, kWriteP99Target = 50, kReadsTarget = 5000;
constexpr double kMinuteReplayTarget = 0.3;
constexpr long long kMinute = 60 * 30;  // frames

// The balance moves with the version, so successive saves differ in more than their version line:
// version 5 carries balance=85.
std::string saveText(long long version) {
  return "[cloud]\nversion=" + std::to_string(version) +
         "\n[rewards]\nlastopen=\"24/12/2026/\"\nday=3\ncollected=1\n"
         "[preferences]\nsound=1\nlanguage=\"es\"\n[story]\nlevel=4\n[xtreme]\nscore=120\nskin_trineos=0\n"
         "[store]\nbalance=" +
         std::to_string(80 + version) + "\nno_ads=0\nlevels=0\n";
}

// Only prints: `met` picks the last word and changes no result. Figures without a target pass an
// empty text and true.
void figure(const std::string& name, double value, const std::string& unit, const std::string& target,
            bool met) {
  std::printf("  %-44s %10.1f %-6s target %-10s %s\n", name.c_str(), value, unit.c_str(), target.c_str(),
              met ? "ok" : "MISSED");
}

// Each request leaves one latency whether it succeeded or not, so `failures` is a part of
// `requests` and `rate` counts failed requests too.
struct Phase {
  long long requests = 0;
  long long failures = 0;
  double seconds = 0;
  std::vector<double> latenciesMs;
  [[nodiscard]] double rate() const { return static_cast<double>(requests) / seconds; }
  // Sorts a copy and takes the entry at p times the count, rounded down. Of 5 latencies, p = 0.5
  // gives index 2, the middle one; p = 1 would give 5, which is held to the last index, 4. With no
  // latencies the answer is 0.
  [[nodiscard]] double percentile(double p) const {
    if (latenciesMs.empty()) return 0;
    std::vector<double> sorted = latenciesMs;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
  }
};

/// `clients` threads, each on its own kept-alive connection, calling `once`
/// until the time or the count runs out.
template <class Call>
Phase hammer(int port, int clients, double seconds, Call once) {
  // Shared by all the threads to hand out the request count. Each thread may raise it once more as
  // it stops, so it can end above the limit; the number of requests is therefore taken from the
  // latencies.
  std::atomic<long long> started{0};
  std::atomic<long long> failures{0};
  // Each thread appends to its own list and the outer vector never grows, so no lock is needed.
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  const Clock::time_point begin = Clock::now();
  const Clock::time_point until =
      begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    // `c` is copied because the loop goes on changing it; the rest is taken by reference and stays
    // alive until the joins below.
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      // The clock is asked first, so a thread past the deadline uses up no count. A request begun
      // just before the deadline still finishes, which is why `out.seconds` is measured after the
      // joins and not taken from `seconds`.
      while (Clock::now() < until && started++ < kMostRequests) {
        const Clock::time_point t = Clock::now();
        if (!once(client, c)) ++failures;
        latencies[static_cast<std::size_t>(c)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - t).count());
      }
    });
  }
  for (std::thread& t : threads) t.join();
  Phase out;
  out.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  for (const auto& l : latencies) out.latenciesMs.insert(out.latenciesMs.end(), l.begin(), l.end());
  out.requests = static_cast<long long>(out.latenciesMs.size());
  out.failures = failures;
  return out;
}

bool saves(const std::string& binary, const std::string& label, const std::vector<std::string>& databaseArgs,
           int clients, double seconds) {
  // The lambda is called on the spot to build the argument list: the database's own arguments
  // followed by --unlimited.
  ServiceProcess service(binary, [&] {
    std::vector<std::string> a = databaseArgs;
    a.push_back("--unlimited");
    return a;
  }());
  if (!service.ready()) {
    std::printf("  %s: the service did not start\n", label.c_str());
    return false;
  }
  // One player per client, each with a first save.
  std::vector<std::string> tokens(static_cast<std::size_t>(clients));
  // Starts at 1 to match the first save made below with saveText(1).
  std::vector<long long> versions(static_cast<std::size_t>(clients), 1);
  {
    httplib::Client setup("127.0.0.1", service.port());
    for (std::string& token : tokens) {
      const auto r = setup.Post("/v1/players", "", "application/json");
      if (!r || r->status != 201) return false;
      token = nlohmann::json::parse(r->body).value("token", "");
      setup.Put("/v1/save", {{"Authorization", "Bearer " + token}, {"If-None-Match", "*"}}, saveText(1),
                "text/plain");
    }
  }
  const Phase writes = hammer(service.port(), clients, seconds, [&](httplib::Client& client, int c) {
    // Client `c` is the only one to touch this slot, so it needs no lock. At version 1 the request
    // sends If-Match "1" with a body that says version 2, and a 200 moves the slot to 2. After a
    // failure it stays, and the next call sends the same pair again.
    long long& v = versions[static_cast<std::size_t>(c)];
    const auto r = client.Put("/v1/save",
                              {{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(c)]},
                               {"If-Match", "\"" + std::to_string(v) + "\""}},
                              saveText(v + 1), "text/plain");
    if (!r || r->status != 200) return false;
    ++v;
    return true;
  });
  // Runs after the writes have ended, with the same players, so neither phase slows the other.
  const Phase reads = hammer(service.port(), clients, seconds, [&](httplib::Client& client, int c) {
    const auto r =
        client.Get("/v1/save", {{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(c)]}});
    return r && r->status == 200;
  });
  std::printf("%s, %d clients (%lld writes, %lld reads; %lld failed)\n", label.c_str(), clients,
              writes.requests, reads.requests, writes.failures + reads.failures);
  figure("save writes per second", writes.rate(), "/s", ">= 1000", writes.rate() >= kWritesTarget);
  figure("save write latency p50", writes.percentile(0.5), "ms", "", true);
  figure("save write latency p99", writes.percentile(0.99), "ms", "<= 50",
         writes.percentile(0.99) <= kWriteP99Target);
  figure("save reads per second", reads.rate(), "/s", ">= 5000", reads.rate() >= kReadsTarget);
  figure("save read latency p99", reads.percentile(0.99), "ms", "", true);
  // Passing takes no failed request in either phase and the three targets met. The median write
  // latency and the read p99 are printed for information only.
  return writes.failures + reads.failures == 0 && writes.rate() >= kWritesTarget &&
         writes.percentile(0.99) <= kWriteP99Target && reads.rate() >= kReadsTarget;
}

bool replays() {
  const ScratchFolder scratch("nevoria-service-bench");
  const ReplayAssets assets(NEVORIA_ASSET_DIR);
  // The pilot's longest of a few seeds stands for a minute's run.
  bench::PilotedRun minute;
  // Stops at the first seed whose run reaches 1800 frames; failing that, the longest of the twelve
  // is kept.
  for (std::uint64_t seed = 1; seed <= 12 && minute.frames < kMinute; ++seed) {
    bench::PilotedRun run = bench::flyRun(seed, kMinute, assets, scratch.path());
    if (run.frames > minute.frames) minute = std::move(run);
  }
  // Parsed once, before the clock starts, so the time below covers replaying alone.
  const RunScript script = readRunScript(minute.text);
  constexpr int kReplays = 10;
  Verdict v;
  const Clock::time_point begin = Clock::now();
  for (int i = 0; i < kReplays; ++i) v = replayRun(script, assets, scratch.path());
  const double each = std::chrono::duration<double>(Clock::now() - begin).count() / kReplays;
  std::printf("replays (one core; a piloted run of %lld frames, %.0f s of play, score %lld, %s)\n", v.frames,
              static_cast<double>(v.frames) / 30, v.score,
              v.outcome == Verdict::Outcome::Crashed && v.score == minute.score ? "proved" : "NOT PROVED");
  // Scales the time to a full minute: a run of 900 frames replayed in 0.1 s counts as 0.2 s. The
  // floor of 1 avoids dividing by zero when no frame ran.
  const double minuteSeconds =
      each * static_cast<double>(kMinute) / static_cast<double>(std::max(1LL, v.frames));
  figure("a minute's run replayed", 1000 * minuteSeconds, "ms", "<= 300",
         minuteSeconds <= kMinuteReplayTarget);
  // The inverse of the figure above: 900 frames in 0.1 s make half a minute's run, so 5 a second.
  figure("minute-long runs verified per second per core",
         static_cast<double>(std::max(1LL, v.frames)) / kMinute / each, "/s", "", true);
  // A scaled time is not enough to pass: the pilot must also have flown a whole minute.
  return minute.frames >= kMinute && minuteSeconds <= kMinuteReplayTarget;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: nevoria-service-bench SERVICE_BINARY [--clients N] [--seconds S]\n";
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  const std::string binary = argv[1];
  int clients = kDefaultClients;
  double seconds = kDefaultSeconds;
  // Options are read in pairs, so a last one without its value is ignored, as is a pair with an
  // unknown name. Text that is no number reads as 0 and is raised to the minimum: 1 client or 0.5
  // seconds.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--clients") clients = std::clamp(std::atoi(argv[i + 1]), 1, 1000);
    if (std::string(argv[i]) == "--seconds") seconds = std::clamp(std::atof(argv[i + 1]), 0.5, 60.0);
  }
  bool ok = true;
  {
    const ScratchFolder data("nevoria-service-bench");
    // The call stands before `&& ok` here and below, so that a missed target does not keep the
    // later phases from running.
    ok =
        saves(binary, "SQLite (WAL, synchronous=FULL)", {"--data", data.path().string()}, clients, seconds) &&
        ok;
  }
  std::string why;
  // If the cluster does not run, `why` is printed as the reason and `ok` stays as it was: a
  // skipped database is not a failure.
  ThrowawayPostgres cluster(why);
  if (cluster.running()) {
    ok = saves(binary, "PostgreSQL (a throwaway cluster, fsync on)", {"--db", cluster.freshDatabase()},
               clients, seconds) &&
         ok;
  } else {
    std::printf("PostgreSQL: skipped (%s)\n", why.c_str());
  }
  ok = replays() && ok;
  return ok ? 0 : 1;
}
