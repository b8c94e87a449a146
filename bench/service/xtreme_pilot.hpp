#pragma once
// A pilot for the benchmark's long Xtreme runs: it plays the run through
// the joystick alone, looking a little ahead for a height where nothing
// will meet the sleigh, and writes what it did as a run's text. The text
// is only input, so the service's replay of it must come out the same.

#include <filesystem>
#include <string>

#include "service/replay_check.hpp"

namespace nevoria::service::bench {

struct PilotedRun {
  std::string text;      // seed, start, then one `frame` line per frame
  long long frames = 0;  // frames until the crash (or the end)
  long long score = 0;   // the crash's score (0 when it did not crash)
  bool crashed = false;
};

/// Flies a run on `seed` until the crash, or `longest` frames (then the
/// stick lets go so the run ends in a crash soon after).
PilotedRun flyRun(std::uint64_t seed, long long longest, const ReplayAssets& assets,
                  const std::filesystem::path& scratch);

}  // namespace nevoria::service::bench
