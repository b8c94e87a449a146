#pragma once
// Proving a posted run: its lines are played on the game's own engine,
// headless, on a fresh data folder, until the Xtreme run's crash brings up
// the final panel; its score is the run's. A frame cap and a cap on the
// work spent (thread CPU time) bound every replay.

#include <filesystem>
#include <string>

#include "runtime/backend/headless/host.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/audio.hpp"
#include "service/run_format.hpp"

namespace nevoria::service {

/// What every replay reads and nobody changes: the art's manifest and the
/// sound lengths, loaded once.
struct ReplayAssets {
  explicit ReplayAssets(const std::filesystem::path& assetDir);
  rt::Manifest manifest;
  rt::FakeAudio audio;  // holds the lengths only; each replay gets a copy
};

struct Verdict {
  enum class Outcome {
    Crashed,  // the run ended in its crash: `score` is its score
    NoCrash,  // the lines ran out before the crash
    TooLong,  // past the frame cap or the work cap
    Refused,  // a line the game itself refused (`error` names it)
  };
  Outcome outcome = Outcome::NoCrash;
  long long score = 0;
  long long frames = 0;
  std::string error;
};

struct ReplayCaps {
  static constexpr double kDefaultSeconds = 5;
  long long frames = RunScript::kFrameCap;
  double seconds = kDefaultSeconds;
};

/// Plays `run` in a folder made under `scratch` (removed after).
Verdict replayRun(const RunScript& run, const ReplayAssets& assets, const std::filesystem::path& scratch,
                  const ReplayCaps& caps = {});

}  // namespace nevoria::service
