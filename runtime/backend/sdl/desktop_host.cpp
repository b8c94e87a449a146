/*
 * Sets up the desktop's services over a data folder and builds the engine and then the game on
 * them. Construction has two stages, so that the caller can change services such as the network
 * before makeGame hands them over.
 */
#include "runtime/backend/sdl/desktop_host.hpp"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace rt {

namespace {
constexpr int kSeedBits = 32;
}  // namespace

DesktopHost::DesktopHost(const GameFactory& factory, std::filesystem::path dataDir, const Manifest& manifest,
                         const std::filesystem::path& soundDir)
    : DesktopHost(std::move(dataDir), soundDir) {
  makeGame(factory, manifest);
}

DesktopHost::DesktopHost(std::filesystem::path dataDir, const std::filesystem::path& soundDir)
    : dataDir_(std::move(dataDir)) {
  // Comes first because the audio and makeGame use the log.
  openDataFolder(dataDir_, &standardError());
  audio = std::make_unique<MixerAudio>(soundDir, log.get());
  loadSoundLengths(audio->timeline(), soundDir / "index");
  device.language = desktopLanguage();
  ads.setMode(DesktopAds::modeFor(std::getenv(DesktopAds::kModeVariable)));
  // A seed a script can write back: scripts read their numbers as doubles.
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Folds the clock's high half into its low half and keeps 32 bits, which a double holds exactly:
  // a high half of 5 and a low half of 3 give 6.
  seed((now ^ (now >> kSeedBits)) & ((std::uint64_t{1} << kSeedBits) - 1), false);
}

void DesktopHost::makeGame(const GameFactory& factory, const Manifest& manifest) {
  manifest.setLog(log.get());
  engine_ = std::make_unique<Engine>(servicesOf(*this, *audio), manifest);
  app_ = factory(*engine_);
}

DesktopHost::~DesktopHost() {
  // The game was made on the engine, so it goes first.
  app_.reset();
  engine_.reset();
}

void DesktopHost::seed(std::uint64_t seed, bool pinned) {
  seed_ = seed;
  random.seed(seed);
  if (pinned) random.pinClockSeed(seed);
}

}  // namespace rt
