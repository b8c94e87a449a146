#pragma once
// The headless program: the game with deterministic services and no window
// or sound. Scripts drive it (script.hpp); tests drive it directly.

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/app.hpp"
#include "runtime/engine.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/host_services.hpp"
#include "runtime/services/services.hpp"

namespace rt {

/// Makes the game on an engine: registers its classes and scenes and sets
/// itself as the engine's app.
using GameFactory = std::function<std::unique_ptr<App>(Engine&)>;

class HeadlessHost : public HostServices {
 public:
  /// A host over `dataDir` (created if missing) with the manifest given; its
  /// log echoes to `logEcho` (stderr unless given; none when null: a
  /// fuzzer's runs).
  HeadlessHost(GameFactory factory, std::filesystem::path dataDir, const Manifest& manifest,
               TextOut* logEcho = &standardError());
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  [[nodiscard]] Engine& engine() { return *engine_; }
  [[nodiscard]] App& app() { return *app_; }
  /// Ends the program and starts it again on the same data folder; the
  /// pending notifications and the clock survive.
  void restartProgram();
  [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

  /// Sets the seed the generator starts from (and reseeds with).
  void setSeed(std::uint64_t seed);

  FakeClock clock;
  FakeAds ads;
  FakeAudio audio;
  /// Unanswered unless a test gives it a handler; it outlives a program restart.
  std::unique_ptr<FakeHttp> http = std::make_unique<FakeHttp>();
  /// No push service unless a test makes one available.
  FakePushReminders push;

 private:
  void makeProgram();
  GameFactory factory_;
  std::filesystem::path dataDir_;
  const Manifest& manifest_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<App> app_;
};

/// Sound lengths for the headless audio, from assets/sounds/index
/// (NAME<TAB>FILE<TAB>SECONDS per line); missing file: every length unknown.
void loadSoundLengths(FakeAudio& audio, const std::filesystem::path& index);

}  // namespace rt
