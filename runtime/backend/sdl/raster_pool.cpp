/*
 * One mutex guards the batch state and is let go around each call of a job or follow-up, so both
 * run unlocked. The caller claims indices upwards through front_, helpers claim downwards through
 * back_, and done_ with finished_ tells the caller when a helper's index is ready.
 */
#include "runtime/backend/sdl/raster_pool.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <thread>

namespace rt {

RasterPool::RasterPool(int helpers) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // The caller needs a core too: asked for 3 helpers, a 2-core machine gets 1. A core count of 0
  // means unknown, so the request stands.
  const int wanted = cores > 0 ? std::min(helpers, cores - 1) : helpers;
  for (int i = 0; i < wanted; ++i) {
    SDL_Thread* t = SDL_CreateThread(&RasterPool::helperMain, "nevoria-raster", this);
    if (t != nullptr) threads_.push_back(t);
  }
}

RasterPool::~RasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

int RasterPool::helperMain(void* self) {
  static_cast<RasterPool*>(self)->help();
  return 0;
}

void RasterPool::help() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || front_ < back_; });
    if (stopping_) return;
    const std::size_t i = --back_;
    const Job* job = job_;
    ++running_;
    lock.unlock();
    (*job)(i);
    lock.lock();
    done_[i] = true;
    --running_;
    finished_.notify_all();
  }
}

void RasterPool::run(std::size_t count, const Job& job, const Job& then) {
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &job;
  front_ = 0;
  back_ = count;
  done_.assign(count, false);
  if (count > 1) wake_.notify_all();
  for (std::size_t i = 0; i < count; ++i) {
    // Indices from back_ up belong to helpers. If one of 3 jobs was taken, back_ is 2: the caller
    // runs 0 and 1 and waits for 2.
    if (i < back_) {
      front_ = i + 1;
      lock.unlock();
      job(i);
      lock.lock();
      done_[i] = true;
    } else {
      finished_.wait(lock, [this, i] { return static_cast<bool>(done_[i]); });
    }
    lock.unlock();
    then(i);
    lock.lock();
  }
  finished_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
  front_ = back_ = 0;
}

}  // namespace rt
