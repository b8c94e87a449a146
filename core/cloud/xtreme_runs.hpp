#pragma once
// XtremeRuns: the Xtreme runs the game puts on tape and plays back. Every
// run the player flies is taped from its first frame (its generator seeded
// afresh and the seed noted), so at the crash the run can be posted and the
// service can prove its score by flying it again. A run from the
// leaderboard (or `nevoria --replay`, `?replay=ID`) is watched: the run
// scene opens seeded from the tape and each frame takes the tape's input
// instead of the player's. Watching writes nothing: the save store is held
// and the cloud is quiet, and when the watching ends (the scene is left,
// or the run is tried again) the game state is as it was before.

#include <cstdint>
#include <optional>
#include <string>

#include "core/cloud/run_tape.hpp"
#include "core/game_state.hpp"
#include "runtime/input.hpp"

namespace rt {
class Engine;
}

namespace nevoria::cloud {

class Cloud;

class XtremeRuns {
 public:
  XtremeRuns(GameState& state, rt::Engine& engine, Cloud& cloud)
      : state_(state), engine_(engine), cloud_(cloud) {}

  /// At the start of each frame: feeds a watched run's input, tapes the player's.
  void frameStart(rt::InputFrame& input);
  /// The run scene opens (its first object calls this): seeds the run's
  /// generator. True when the run is one being watched.
  bool runOpens();
  /// Watches a run: opens the run scene on its tape. False, with `error`
  /// set, when the text is not a run (then nothing changes).
  bool watch(const std::string& runText, std::string& error);
  /// Fetches a run of the leaderboard by its id and watches it once it came
  /// (nothing happens when it does not come).
  void watchRun(const std::string& runId);
  /// Whether a run asked for by id is still on its way.
  [[nodiscard]] bool fetching() const { return fetch_ != 0; }
  /// Whether a watched run is playing (or about to).
  [[nodiscard]] bool watching() const { return phase_ != Phase::None; }
  /// Whether the watched run's tape has played to its end.
  [[nodiscard]] bool tapeOver() const;

  /// The player's run on tape.
  [[nodiscard]] RunTape& tape() { return tape_; }

 private:
  enum class Phase { None, Waiting, Playing };
  void endWatch();

  GameState& state_;
  rt::Engine& engine_;
  Cloud& cloud_;
  RunTape tape_;
  int tapeScene_ = -1;
  Phase phase_ = Phase::None;
  std::optional<RunReplay> replay_;
  std::size_t next_ = 0;
  int fetch_ = 0;  // the request of a run asked for by id
  int watchScene_ = -1;
  GameState before_;
};

}  // namespace nevoria::cloud
