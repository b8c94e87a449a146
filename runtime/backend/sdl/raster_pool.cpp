#include "runtime/backend/sdl/raster_pool.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <thread>

namespace rt {

RasterPool::RasterPool(int helpers) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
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
    wake_.wait(lock, [this] { return stopping_ || next_ < count_; });
    if (stopping_) return;
    work(lock);
  }
}

void RasterPool::work(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const std::size_t i = next_++;
    ++running_;
    const auto* job = job_;
    lock.unlock();
    (*job)(i);
    lock.lock();
    --running_;
  }
  if (running_ == 0) done_.notify_all();
}

void RasterPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
  if (count == 0) return;
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &job;
  next_ = 0;
  count_ = count;
  if (count > 1) wake_.notify_all();
  work(lock);
  done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
  job_ = nullptr;
  count_ = 0;
  next_ = 0;
}

}  // namespace rt
