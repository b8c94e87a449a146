/*
 * Plays a run's script lines through a headless game host and turns what happens into a Verdict.
 * The lines that run frames lead to afterFrame, which looks for the final panel and then at the
 * caps; the first frame or refused line that settles the outcome ends the replay. Assets are
 * shared between replays, while host, runner and folder are made anew for each call.
 */
#include "service/replay_check.hpp"

#include <cmath>
#include <ctime>
#include <sstream>

#include "game/compose.hpp"
#include "runtime/backend/headless/script.hpp"
#include "service/scratch_folder.hpp"
#include "xtreme/obj_puntaje_final.hpp"

namespace nevoria::service {
namespace {

/// How often (in frames) the work spent is looked at.
constexpr long long kFramesBetweenClockReads = 64;

// CPU time of the calling thread, so time spent waiting for a processor does not count towards the
// cap.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

ReplayAssets::ReplayAssets(const std::filesystem::path& assetDir) {
  manifest.loadFile((assetDir / "manifest").string(), nullptr);
  rt::loadSoundLengths(audio, assetDir / "sounds" / "index");
}

Verdict replayRun(const RunScript& run, const ReplayAssets& assets, const std::filesystem::path& scratch,
                  const ReplayCaps& caps) {
  const ScratchFolder folder("replay", scratch);
  rt::HeadlessHost host(nevoria::makeNevoria, folder.path(), assets.manifest, nullptr);
  host.audio = assets.audio;
  rt::NoOut out;
  rt::NoOut err;
  rt::ScriptRunner runner(host, out, err);
  const double started = threadSeconds();
  Verdict v;

  // After each frame: the crash ends the replay; the caps end it too.
  auto afterFrame = [&]() {
    ++v.frames;
    // Looked at before the caps, so a crash on the very last frame allowed still counts.
    if (const auto* panel = host.engine().first<objPuntajeFinal>()) {
      v.outcome = Verdict::Outcome::Crashed;
      v.score = std::llround(panel->Score);
      return true;
    }
    const bool overTime =
        v.frames % kFramesBetweenClockReads == 0 && threadSeconds() - started > caps.seconds;
    if (v.frames >= caps.frames || overTime) {
      v.outcome = Verdict::Outcome::TooLong;
      v.error = overTime ? "the replay took too long" : "the run is longer than the frame cap";
      return true;
    }
    return false;
  };

  for (const std::string& line : run.lines) {
    std::istringstream words(line);
    std::string cmd;
    long long count = 0;
    words >> cmd;
    // Run one frame at a time to stop at the crash itself: of 500 frames with the crash at frame
    // 120, only 120 are played. A missing count falls through to the runner.
    if (cmd == "frames" && (words >> count)) {
      for (long long i = 0; i < count; ++i) {
        runner.runFrames(1);
        if (afterFrame()) return v;
      }
      continue;
    }
    std::string error;
    if (!runner.line(line, error)) {
      v.outcome = Verdict::Outcome::Refused;
      v.error = cmd + ": " + error;
      return v;
    }
    if (cmd == "frame" && afterFrame()) return v;
  }
  v.outcome = Verdict::Outcome::NoCrash;
  v.error = "the run does not end in a crash";
  return v;
}

}  // namespace nevoria::service
