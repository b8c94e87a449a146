#pragma once
// A few threads that share out a batch of independent jobs with the thread
// that hands them over, which works on the batch too and returns when every
// job is done. The image cache rasterises a frame's missing art with it.
// The threads are SDL's, so what SDL keeps per thread is let go at the end.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

struct SDL_Thread;

namespace rt {

class RasterPool {
 public:
  /// Helpers besides the calling thread (fewer when the machine has fewer
  /// cores; none on a single core).
  static constexpr int kHelpers = 3;

  explicit RasterPool(int helpers = kHelpers);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  /// Runs job(i) for every i below `count`, in any order and on any of the
  /// threads; returns when all have run.
  void run(std::size_t count, const std::function<void(std::size_t)>& job);
  [[nodiscard]] int helpers() const { return static_cast<int>(threads_.size()); }

 private:
  static int helperMain(void* self);
  void help();
  /// Takes and runs jobs of the batch until none is left.
  void work(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<SDL_Thread*> threads_;
};

}  // namespace rt
