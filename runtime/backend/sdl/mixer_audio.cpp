#include "runtime/backend/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "runtime/backend/sdl/sound_loader.hpp"
#include "runtime/services/log.hpp"
#include "runtime/types.hpp"

namespace rt {

namespace {
constexpr int kLoopForever = -1;
constexpr int kAnyChannel = -1;
constexpr int kBitsPerByte = 8;
}  // namespace

// A machine without a sound card and without a sound server: asking SDL
// would only have ALSA print a page of its lines on the way to failing.
// Null when a device may be there (or a driver was asked for by name).
const char* MixerAudio::noSoundCard() {
  if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return nullptr;
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return nullptr;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run != nullptr) {
    const std::filesystem::path dir(run);
    if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
        std::filesystem::exists(dir / "pipewire-0", ec))
      return nullptr;
  }
  return "no sound card (no /dev/snd) and no sound server";
}

MixerAudio::MixerAudio(std::filesystem::path soundDir, Log* log) : soundDir_(std::move(soundDir)), log_(log) {
  opener_ = SDL_CreateThread(&MixerAudio::openDevice, "nevoria-audio", this);
  if (opener_ != nullptr) return;
  openDevice(this);  // no thread to be had: opened here and now
  deviceOpened();
}

// Opening a device may take long (a sound server that does not answer, a
// failed driver's hot-plug thread being joined): off the drawing thread.
int MixerAudio::openDevice(void* self) {
  auto* a = static_cast<MixerAudio*>(self);
  if (const char* why = noSoundCard()) {
    a->openError_ = why;
  } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    a->openError_ = SDL_GetError();
  } else {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
      a->openError_ = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(kMixChannels);
      a->opened_ = true;
    }
  }
  a->openingOver_.store(true, std::memory_order_release);
  return 0;
}

void MixerAudio::waitForDevice() {
  if (opener_ == nullptr) return;
  SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  deviceOpened();
}

// The sounds asked for while the device was opening are looked for now;
// they have counted their frames meanwhile.
void MixerAudio::deviceOpened() {
  if (!openingOver_.exchange(false)) return;
  if (!opened_) {
    if (log_ != nullptr) log_->line("no audio device, the game is silent: " + openError_);
    voices_.clear();
    return;
  }
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  frameBytes_ = channels * (SDL_AUDIO_BITSIZE(format) / kBitsPerByte);
  bytesPerSecond_ = frequency_ * frameBytes_;
  loader_ = std::make_unique<SoundLoader>();
  device_ = true;
  for (auto it = voices_.begin(); it != voices_.end();) {
    it = available(it->first, it->second) ? std::next(it) : voices_.erase(it);
  }
  if (paused_) {
    Mix_Pause(kAnyChannel);
    Mix_PauseMusic();
  }
}

bool MixerAudio::hasDevice() {
  waitForDevice();
  return device_;
}

MixerAudio::~MixerAudio() {
  waitForDevice();
  if (!device_) return;
  loader_.reset();
  Mix_HaltChannel(kAnyChannel);
  if (music_ != nullptr) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
  for (auto& [name, voice] : voices_) {
    if (voice.tail != nullptr) Mix_FreeChunk(voice.tail);
  }
  for (auto& [name, s] : sounds_) Mix_FreeChunk(s.chunk);
  if (leftOpen_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::leaveOpenToTheEnd() {
  waitForDevice();
  if (!device_) return;
  Mix_HaltChannel(kAnyChannel);
  Mix_HaltMusic();
  Mix_Pause(kAnyChannel);
  SDL_PauseAudio(1);
  leftOpen_ = true;
}

// Decoded, being decoded, asked for now, or music to stream; false for a
// file that is missing or did not decode (logged once).
bool MixerAudio::available(const std::string& name, Voice& v) {
  if (sounds_.contains(name) || loading_.contains(name)) return true;
  if (unplayable_.contains(name)) return false;
  const std::filesystem::path file = soundDir_ / (name + ".ogg");
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (log_ != nullptr)
      log_->once("sound " + name + " has no file yet (" + file.string() + "); it stays silent");
    unplayable_.insert(name);
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  v.wantsStream = !ec && size >= kStreamFileBytes;
  if (!v.wantsStream) requestDecoding(name);
  return true;
}

void MixerAudio::requestDecoding(const std::string& name) {
  loading_.insert(name);
  loader_->request(name, soundDir_ / (name + ".ogg"));
}

void MixerAudio::takeDecoded() {
  for (SoundLoader::Decoded& d : loader_->take()) {
    loading_.erase(d.name);
    if (d.chunk == nullptr) {
      if (log_ != nullptr) log_->once("sound " + d.name + " does not play: " + d.error);
      unplayable_.insert(d.name);
      continue;
    }
    sounds_[d.name] = Sound{d.chunk, d.chunk->alen};
    bytes_ += d.chunk->alen;
    recent_.push_front(d.name);
  }
  trimCache();
}

// Only sounds that are not playing are let go.
void MixerAudio::trimCache() {
  for (auto it = recent_.end(); bytes_ > kCacheBytes && it != recent_.begin();) {
    --it;
    if (voices_.contains(*it)) continue;
    auto s = sounds_.find(*it);
    bytes_ -= s->second.bytes;
    Mix_FreeChunk(s->second.chunk);
    sounds_.erase(s);
    it = recent_.erase(it);
  }
}

void MixerAudio::play(const std::string& name, bool loop, double startSeconds) {
  timeline_.play(name, loop, startSeconds);
  const bool opening = opener_ != nullptr;
  if (!device_ && !opening) return;
  halt(name);
  Voice v;
  v.loop = loop;
  v.startSeconds = std::max(0.0, startSeconds);
  if (!opening && !available(name, v)) return;
  Voice& voice = voices_[name] = v;
  if (sounds_.contains(name)) start(name, voice);
}

// Sounds from where its timeline is: its start, plus the frames it waited
// to be decoded. A loop started part-way plays its rest once, then loops
// from the start.
void MixerAudio::start(const std::string& name, Voice& v) {
  v.started = true;
  Sound& s = sounds_.at(name);
  recent_.remove(name);
  recent_.push_front(name);
  const double length = bytesPerSecond_ > 0 ? static_cast<double>(s.bytes) / bytesPerSecond_ : 0;
  double offset = v.startSeconds + static_cast<double>(v.framesWaited) / kFramesPerSecond;
  if (v.loop && length > 0) offset = std::fmod(offset, length);
  const double skipped = std::floor(offset * frequency_) * frameBytes_;
  if (skipped >= static_cast<double>(s.bytes)) return;  // a one-shot already over
  Mix_Chunk* first = s.chunk;
  if (skipped > 0) {
    const auto at = static_cast<Uint32>(skipped);
    v.tail = Mix_QuickLoad_RAW(s.chunk->abuf + at, s.chunk->alen - at);
    first = v.tail;
  }
  v.loopStarted = v.tail == nullptr;
  if (first == nullptr) return;
  v.sounding = first;
  v.channel = Mix_PlayChannel(kAnyChannel, first, v.loop && v.tail == nullptr ? kLoopForever : 0);
}

// The music stream opens its file and decodes as it plays; it starts at the
// point the timeline has reached, as a decoded sound does.
void MixerAudio::startStream(const std::string& name, Voice& v) {
  // Read by its content, as the decoded sounds are (the stream owns the file).
  SDL_RWops* file = SDL_RWFromFile((soundDir_ / (name + ".ogg")).c_str(), "rb");
  Mix_Music* music = file != nullptr ? Mix_LoadMUS_RW(file, 1) : nullptr;
  if (music == nullptr) {
    if (log_ != nullptr) log_->once("sound " + name + " does not play: " + Mix_GetError());
    unplayable_.insert(name);
    voices_.erase(name);
    return;
  }
  v.started = true;
  v.loopStarted = true;  // the stream loops by itself, from the start
  v.wantsStream = false;
  double offset = v.startSeconds + static_cast<double>(v.framesWaited) / kFramesPerSecond;
  const double length = Mix_MusicDuration(music);
  if (v.loop && length > 0) offset = std::fmod(offset, length);
  if (!v.loop && length > 0 && offset >= length) {  // a one-shot already over
    Mix_FreeMusic(music);
    return;
  }
  if (Mix_FadeInMusicPos(music, v.loop ? kLoopForever : 0, 0, offset) != 0) {
    if (log_ != nullptr) log_->once("sound " + name + " does not stream: " + Mix_GetError());
    Mix_FreeMusic(music);
    return;
  }
  music_ = music;
  v.streamed = true;
}

bool MixerAudio::sounds(const Voice& v) const {
  if (v.streamed) return music_ != nullptr && Mix_PlayingMusic() != 0;
  return v.channel >= 0 && Mix_Playing(v.channel) != 0 && Mix_GetChunk(v.channel) == v.sounding;
}

bool MixerAudio::sounding(const std::string& name) const {
  auto it = voices_.find(name);
  return it != voices_.end() && sounds(it->second);
}

void MixerAudio::halt(const std::string& name) {
  auto it = voices_.find(name);
  if (it == voices_.end()) return;
  if (it->second.streamed) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  } else if (sounds(it->second)) {
    Mix_HaltChannel(it->second.channel);
  }
  if (it->second.tail != nullptr) Mix_FreeChunk(it->second.tail);
  voices_.erase(it);
}

void MixerAudio::stop(const std::string& name) {
  timeline_.stop(name);
  halt(name);
}

void MixerAudio::stopAll() {
  timeline_.stopAll();
  while (!voices_.empty()) halt(voices_.begin()->first);
}

// Once a frame: what the timeline has ended stops sounding, what has been
// decoded starts, music streams if the stream is free (else it is decoded
// whole), and a loop started part-way goes on from the start when its
// first pass is over. Music waits for the tick, so a track that gives way
// to another in the same frame leaves the stream to it.
void MixerAudio::tick() {
  timeline_.tick();
  if (opener_ != nullptr && openingOver_.load(std::memory_order_acquire)) waitForDevice();
  if (opener_ != nullptr) {
    waitOneFrame();
    return;
  }
  if (!device_) return;
  takeDecoded();
  for (auto it = voices_.begin(); it != voices_.end();) {
    const std::string name = it->first;
    ++it;
    if (!timeline_.isPlaying(name)) {
      halt(name);
    } else if (!voices_.at(name).started) {
      startIfReady(name);
    } else {
      loopFromTheStart(name);
    }
  }
}

// While the device opens, the sounds asked for count the frames they wait.
void MixerAudio::waitOneFrame() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!timeline_.isPlaying(it->first)) {
      it = voices_.erase(it);
    } else {
      ++it->second.framesWaited;
      ++it;
    }
  }
}

void MixerAudio::startIfReady(const std::string& name) {
  Voice& v = voices_.at(name);
  if (sounds_.contains(name)) {
    start(name, v);
  } else if (unplayable_.contains(name)) {
    voices_.erase(name);
  } else if (v.wantsStream && music_ == nullptr) {
    startStream(name, v);
  } else {
    if (v.wantsStream) {
      v.wantsStream = false;
      requestDecoding(name);
    }
    ++v.framesWaited;
  }
}

void MixerAudio::loopFromTheStart(const std::string& name) {
  Voice& v = voices_.at(name);
  if (!v.loop || v.loopStarted || sounds(v)) return;
  if (v.tail != nullptr) Mix_FreeChunk(v.tail);
  v.tail = nullptr;
  v.loopStarted = true;
  v.sounding = sounds_.at(name).chunk;
  v.channel = Mix_PlayChannel(kAnyChannel, v.sounding, kLoopForever);
}

void MixerAudio::finishLoading() {
  waitForDevice();
  if (!device_) return;
  loader_->finish();
  takeDecoded();
}

void MixerAudio::setPaused(bool paused) {
  timeline_.setPaused(paused);
  paused_ = paused;
  if (!device_) return;
  if (paused) {
    Mix_Pause(kAnyChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAnyChannel);
    Mix_ResumeMusic();
  }
}

}  // namespace rt
