#pragma once
// The workers that prove posted runs, away from the threads that answer
// requests: a fixed number of threads (one per core by default) and a
// bounded queue. A request waits for its verdict; when the queue is full
// it is turned away at once (503) instead of piling up.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "service/replay_check.hpp"

namespace nevoria::service {

class ReplayPool {
 public:
  static constexpr std::size_t kQueuePerWorker = 8;

  ReplayPool(const ReplayAssets& assets, std::filesystem::path scratch, int workers, ReplayCaps caps = {});
  ~ReplayPool();
  ReplayPool(const ReplayPool&) = delete;
  ReplayPool& operator=(const ReplayPool&) = delete;

  /// Queues a replay; nothing when the queue is full.
  std::optional<std::future<Verdict>> submit(RunScript run);
  [[nodiscard]] int workers() const { return static_cast<int>(threads_.size()); }

 private:
  void work();

  const ReplayAssets& assets_;
  std::filesystem::path scratch_;
  ReplayCaps caps_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<Verdict()>> queue_;
  std::size_t queueLimit_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace nevoria::service
