#pragma once
// A few threads that share out a batch of independent jobs with the thread
// that hands them over. That thread takes the jobs from the front of the
// batch, the helpers from the back, and it follows each job with its own
// next step, in the batch's order, as soon as the job is done. The image
// cache rasterises a frame's missing art with it, smallest first, so the
// helpers start on the largest pictures while the drawing thread makes the
// textures of the small ones. The threads are SDL's, so what SDL keeps per
// thread is let go at the end.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

struct SDL_Thread;

namespace rt {

class RasterPool {
 public:
  using Job = std::function<void(std::size_t)>;
  /// Helpers besides the calling thread (fewer when the machine has fewer
  /// cores; none on a single core).
  static constexpr int kHelpers = 3;

  explicit RasterPool(int helpers = kHelpers);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  /// Runs job(i) for every i below `count` on any of the threads, and
  /// then(i) on the calling thread, for i in order, once job(i) is done.
  /// Returns when all have run.
  void run(std::size_t count, const Job& job, const Job& then);
  [[nodiscard]] int helpers() const { return static_cast<int>(threads_.size()); }

 private:
  static int helperMain(void* self);
  void help();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const Job* job_ = nullptr;
  std::size_t front_ = 0;  // the jobs in [front_, back_) are not taken yet
  std::size_t back_ = 0;
  std::vector<bool> done_;
  int running_ = 0;  // helpers inside a job
  bool stopping_ = false;
  std::vector<SDL_Thread*> threads_;
};

}  // namespace rt
