/*
 * Runs replays on a fixed set of threads fed from one queue. submit wraps a run in a packaged task
 * and hands back its future, a worker takes the oldest task and runs it outside the lock, and the
 * future delivers the verdict. mutex_ guards the queue and the stop flag.
 */
#include "service/replay_pool.hpp"

namespace nevoria::service {

ReplayPool::ReplayPool(const ReplayAssets& assets, std::filesystem::path scratch, int workers,
                       ReplayCaps caps)
    : assets_(assets),
      scratch_(std::move(scratch)),
      caps_(caps),
      queueLimit_(kQueuePerWorker * static_cast<std::size_t>(std::max(1, workers))) {
  for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { work(); });
}

ReplayPool::~ReplayPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

std::optional<std::future<Verdict>> ReplayPool::submit(RunScript run) {
  std::packaged_task<Verdict()> task(
      [this, run = std::move(run)] { return replayRun(run, assets_, scratch_, caps_); });
  std::future<Verdict> verdict = task.get_future();
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= queueLimit_) return std::nullopt;
    queue_.push_back(std::move(task));
  }
  ready_.notify_one();
  return verdict;
}

void ReplayPool::work() {
  for (;;) {
    std::packaged_task<Verdict()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Stopping alone does not end a worker: it leaves only with the queue empty, so the
      // destructor waits for the replays still queued.
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();  // an exception lands in the future
  }
}

}  // namespace nevoria::service
