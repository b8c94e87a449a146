#pragma once
// Rates per client address (or any key): a bucket of `perMinute` requests
// that fills again at that rate. Past it, the caller is told how many
// seconds to wait (Retry-After). The buckets live in memory, in shards of
// their own lock, and their number is bounded: the fullest (idle) ones go
// first when the table is full.

#include <array>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nevoria::service {

class RateLimiter {
 public:
  static constexpr std::size_t kShards = 16;
  static constexpr std::size_t kBucketsPerShard = 8192;
  using Clock = std::chrono::steady_clock;

  /// Takes one request from the bucket `name` of `key`; nothing when it was
  /// there, or the seconds to wait (at least 1) when the bucket is empty.
  std::optional<int> take(std::string_view name, std::string_view key, double perMinute);
  /// The seconds to wait before the bucket has a request again (nothing: it has one now), without taking one.
  std::optional<int> wait(std::string_view name, std::string_view key, double perMinute);
  /// Switches every limit off (load tests on the loopback only).
  void setUnlimited(bool on) { unlimited_ = on; }

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point at;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
  };
  std::optional<int> use(std::string_view name, std::string_view key, double perMinute, bool take);
  static void prune(Shard& shard, Clock::time_point now);

  std::array<Shard, kShards> shards_;
  bool unlimited_ = false;
};

}  // namespace nevoria::service
