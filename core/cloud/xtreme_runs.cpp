/*
 * Switches between taping the player's run and playing back a fetched or given one. A watch goes
 * from None to Waiting when its text parses, to Playing when the run scene calls runOpens, and
 * back to None in endWatch. Each frame start takes in a finished fetch, then replaces the input
 * from the replay or records it on the tape.
 */
#include "core/cloud/xtreme_runs.hpp"

#include "core/cloud/cloud.hpp"
#include "runtime/engine.hpp"

namespace nevoria::cloud {

namespace {

// The language a tape names: the game's own code when it is a plain one.
std::string tapeLanguage(const std::string& code) {
  constexpr std::size_t kShortest = 2, kLongest = 8;
  // `es` is kept, while `pt-BR` becomes `en` because of its hyphen.
  if (code.size() < kShortest || code.size() > kLongest) return "en";
  for (char c : code) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return "en";
  }
  return code;
}

}  // namespace

void XtremeRuns::watchRun(const std::string& runId) {
  constexpr std::size_t kLongestId = 64;
  if (runId.empty() || runId.size() > kLongestId) return;
  for (char c : runId) {
    // The id becomes one segment of the request path, so only letters and digits pass.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return;
  }
  rt::HttpRequest r;
  r.path = "/v1/runs/" + runId + "/replay";
  fetch_ = cloud_.send(std::move(r));
}

void XtremeRuns::frameStart(rt::InputFrame& input) {
  if (fetch_ != 0) {
    if (std::optional<rt::HttpAnswer> a = cloud_.take(fetch_)) {
      fetch_ = 0;
      std::string error;
      if (!a->ok()) {
        engine_.log().line("the run to watch did not come (" + std::to_string(a->status) + ")");
      } else if (!watch(a->body, error)) {
        engine_.log().line("the run to watch is not a run: " + error);
      }
    }
  }
  if (phase_ == Phase::Playing) {
    // Checked before any input is replaced, so a tape never feeds another scene. Once the tape has
    // run out, the input passes through unchanged.
    if (engine_.sceneNumber() != watchScene_) {
      endWatch();
    } else if (next_ < replay_->frames.size()) {
      input = replay_->frames[next_++];
    }
  }
  if (tape_.recording() && engine_.sceneNumber() != tapeScene_) tape_.drop();
  if (tape_.recording()) tape_.frame(input);
}

bool XtremeRuns::runOpens() {
  if (phase_ == Phase::Waiting) {
    engine_.random().seed(replay_->seed);
    phase_ = Phase::Playing;
    watchScene_ = engine_.sceneNumber();
    next_ = 0;
    tape_.drop();
    return true;
  }
  // Flying again after watching: the player's own run, on the player's game.
  if (phase_ == Phase::Playing) endWatch();
  // A fresh seed within what a recorded play can name (scripts take seeds up
  // to 2^53); the generator starts from that very seed.
  engine_.random().reseedFromClock();
  // The remainder lies between 0 and 2^53 inclusive, the range wholeNumber accepts when the tape
  // is read back.
  const std::uint64_t seed = engine_.random().lastSeed() % (RunTape::kLargestSeed + 1);
  engine_.random().seed(seed);
  tape_.begin(seed, tapeLanguage(state_.LANGUAGE), engine_.clock().now());
  tapeScene_ = engine_.sceneNumber();
  return false;
}

bool XtremeRuns::watch(const std::string& runText, std::string& error) {
  std::optional<RunReplay> replay = RunReplay::parse(runText, error);
  if (!replay) return false;
  // Only the first watch saves the state; starting another during a watch would otherwise
  // overwrite the player's state with the replay's.
  if (phase_ == Phase::None) {
    before_ = state_;
    engine_.store().setHeld(true);
    cloud_.hold(true);
  }
  replay_ = std::move(replay);
  phase_ = Phase::Waiting;
  engine_.log().line("watching a run of " + std::to_string(replay_->frames.size()) + " frames");
  // Before the engine has started, the phase simply stays Waiting until the run scene opens.
  if (engine_.started()) engine_.gotoScene(kRunScene);
  return true;
}

bool XtremeRuns::tapeOver() const {
  // The phase goes first because replay_ is empty when nothing is watched.
  return phase_ == Phase::Playing && next_ >= replay_->frames.size();
}

void XtremeRuns::endWatch() {
  // The player's state returns before the store and the cloud are released, so they resume with it
  // and not the replay's.
  state_ = before_;
  engine_.store().setHeld(false);
  cloud_.hold(false);
  phase_ = Phase::None;
  replay_.reset();
}

}  // namespace nevoria::cloud
