/*
 * Requests queue up under a mutex, one worker decodes them in order with the mutex released, and
 * take() collects the results by swapping the list out. When the worker could not be started,
 * request() decodes on the caller's thread and fills the same list, so callers see no difference.
 */
#include "runtime/backend/sdl/sound_loader.hpp"

#include <SDL_mixer.h>
#include <SDL_rwops.h>
#include <SDL_thread.h>

namespace rt {

namespace {

// The file is opened and closed here: handed over to be closed, it is not
// when it fails to decode.
SoundLoader::Decoded decode(const std::string& name, const std::filesystem::path& file) {
  SoundLoader::Decoded d{name, nullptr, {}};
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw != nullptr) {
    d.chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  // SDL keeps its error text per thread, so it is copied here, on the thread that decoded.
  if (d.chunk == nullptr) d.error = Mix_GetError();
  return d;
}

}  // namespace

SoundLoader::SoundLoader() : worker_(SDL_CreateThread(&SoundLoader::run, "nevoria-sounds", this)) {}

int SoundLoader::run(void* self) {
  static_cast<SoundLoader*>(self)->work();
  return 0;
}

SoundLoader::~SoundLoader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Drops what is still waiting; only a decode already under way is waited for.
    requests_.clear();
  }
  wake_.notify_all();
  SDL_WaitThread(worker_, nullptr);
  // The worker has ended, so the list can be read without the lock.
  for (Decoded& d : decoded_) {
    if (d.chunk != nullptr) Mix_FreeChunk(d.chunk);
  }
}

void SoundLoader::request(const std::string& name, const std::filesystem::path& file) {
  if (worker_ == nullptr) {
    // No thread to be had: decoded here and now.
    Decoded d = decode(name, file);
    std::lock_guard<std::mutex> lock(mutex_);
    decoded_.push_back(std::move(d));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(Request{name, file});
  }
  wake_.notify_one();
}

std::vector<SoundLoader::Decoded> SoundLoader::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Decoded> out;
  out.swap(decoded_);
  return out;
}

void SoundLoader::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (worker_ == nullptr) return;
  // An empty queue is not enough: the last request leaves it before it is decoded, and busy_
  // covers that gap.
  idle_.wait(lock, [this] { return requests_.empty() && !busy_; });
}

void SoundLoader::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
    if (stopping_) return;
    Request r = std::move(requests_.front());
    requests_.pop_front();
    busy_ = true;
    lock.unlock();
    Decoded d = decode(r.name, r.file);
    lock.lock();
    busy_ = false;
    decoded_.push_back(std::move(d));
    if (requests_.empty()) idle_.notify_all();
  }
}

}  // namespace rt
