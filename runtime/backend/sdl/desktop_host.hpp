#pragma once
// The desktop program's services and the game on them: the machine's clock
// (taken once a frame), the desktop's language and the window's size, the
// advertising stand-in, sound through the mixer, the save store, the log
// and the pending notifications in the data folder.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "runtime/app.hpp"
#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/backend/common/frame_clock.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/sdl/mixer_audio.hpp"
#include "runtime/engine.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/host_services.hpp"
#include "runtime/services/services.hpp"

namespace rt {

class DesktopHost : public HostServices {
 public:
  /// The services over `dataDir` (created if missing), the sounds in
  /// `soundDir`; the game comes with makeGame.
  DesktopHost(std::filesystem::path dataDir, const std::filesystem::path& soundDir);
  /// The services and the game on them.
  DesktopHost(const GameFactory& factory, std::filesystem::path dataDir, const Manifest& manifest,
              const std::filesystem::path& soundDir);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  /// Builds the engine and the game on the services (once).
  void makeGame(const GameFactory& factory, const Manifest& manifest);
  [[nodiscard]] Engine& engine() { return *engine_; }
  [[nodiscard]] App& app() { return *app_; }
  [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
  /// Seeds the generator; pinned, "reseed from the clock" reseeds with the
  /// same seed, as headless runs do (a recorded play must).
  void seed(std::uint64_t seed, bool pinned);
  [[nodiscard]] std::uint64_t seedValue() const { return seed_; }

  SystemClock systemClock;
  FrameClock clock{systemClock};
  DesktopAds ads;
  std::unique_ptr<MixerAudio> audio;
  /// The network to the online service (none until the program names one).
  std::unique_ptr<Http> http = std::make_unique<NoHttp>();

 private:
  std::filesystem::path dataDir_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<App> app_;
};

}  // namespace rt
