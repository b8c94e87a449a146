#pragma once
// Decodes sound files on a thread of its own, so that starting a long
// track never holds up a frame: asked for by name, handed back when ready.
// The thread is SDL's, so that what SDL keeps per thread (its error text)
// is let go when it ends.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace rt {

class SoundLoader {
 public:
  struct Decoded {
    std::string name;
    Mix_Chunk* chunk = nullptr;  // null when the file does not decode
    std::string error;
  };

  SoundLoader();
  /// Stops after the file being decoded; what was not handed back is freed.
  ~SoundLoader();
  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  void request(const std::string& name, const std::filesystem::path& file);
  /// The sounds decoded since the last call; the caller owns their chunks.
  std::vector<Decoded> take();
  /// Waits until everything asked for is decoded (tests).
  void finish();

 private:
  struct Request {
    std::string name;
    std::filesystem::path file;
  };
  static int run(void* self);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Request> requests_;
  std::vector<Decoded> decoded_;
  bool busy_ = false;
  bool stopping_ = false;
  SDL_Thread* worker_ = nullptr;
};

}  // namespace rt
