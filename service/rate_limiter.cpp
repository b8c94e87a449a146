#include "service/rate_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace nevoria::service {

std::optional<int> RateLimiter::take(std::string_view name, std::string_view key, double perMinute) {
  return use(name, key, perMinute, true);
}

std::optional<int> RateLimiter::wait(std::string_view name, std::string_view key, double perMinute) {
  return use(name, key, perMinute, false);
}

std::optional<int> RateLimiter::use(std::string_view name, std::string_view key, double perMinute,
                                    bool take) {
  if (unlimited_) return std::nullopt;
  std::string id;
  id.reserve(name.size() + 1 + key.size());
  id.append(name).append(1, '\n').append(key);
  Shard& shard = shards_[std::hash<std::string>{}(id) % kShards];
  const Clock::time_point now = Clock::now();
  const double perSecond = perMinute / 60.0;

  std::lock_guard lock(shard.mutex);
  auto found = shard.buckets.find(id);
  if (found == shard.buckets.end()) {
    if (shard.buckets.size() >= kBucketsPerShard) prune(shard, now);
    found = shard.buckets.emplace(std::move(id), Bucket{perMinute, now}).first;
  }
  Bucket& b = found->second;
  const double elapsed = std::chrono::duration<double>(now - b.at).count();
  b.tokens = std::min(perMinute, b.tokens + elapsed * perSecond);
  b.at = now;
  if (b.tokens >= 1) {
    if (take) b.tokens -= 1;
    return std::nullopt;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond)));
}

void RateLimiter::prune(Shard& shard, Clock::time_point now) {
  // A bucket left alone for a minute has filled up again, whatever its
  // rate, and is as good as new: drop those. When none has, drop half
  // anyway; a client gains back at most the requests it spent.
  std::erase_if(shard.buckets,
                [&](const auto& entry) { return now - entry.second.at >= std::chrono::minutes(1); });
  if (shard.buckets.size() < kBucketsPerShard) return;
  std::size_t n = 0;
  std::erase_if(shard.buckets, [&](const auto&) { return (n++ % 2) == 0; });
}

}  // namespace nevoria::service
