#pragma once
// Nevoria: the game's context on an engine. It owns the game state and the
// save file, and runs the program-start steps (the program-wide instances
// are made there). The subsystems register their classes and scenes on it;
// game/compose.hpp puts the whole game together.

#include <functional>
#include <vector>

#include "core/cloud/cloud.hpp"
#include "core/cloud/xtreme_runs.hpp"
#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/app.hpp"
#include "runtime/engine.hpp"

namespace nevoria {

class Nevoria : public rt::App {
 public:
  explicit Nevoria(rt::Engine& engine);
  [[nodiscard]] GameState& state() { return state_; }
  [[nodiscard]] const GameState& state() const { return state_; }
  [[nodiscard]] rt::Engine& engine() const { return engine_; }
  /// config.ini and the write-through operations on the game state.
  [[nodiscard]] SaveFile& save() { return save_; }
  /// The online service: the cloud save, link codes, the scenes' requests.
  [[nodiscard]] cloud::Cloud& cloud() { return cloud_; }
  /// The Xtreme runs on tape: the player's, and one being watched.
  [[nodiscard]] cloud::XtremeRuns& runs() { return runs_; }

  /// Adds a step to run when the program starts, before the first scene
  /// opens (the program-wide instances are made here).
  void atProgramStart(std::function<void(rt::Engine&)> step) { startSteps_.push_back(std::move(step)); }
  void onProgramStart(rt::Engine& engine) override;
  void onFrameStart(rt::InputFrame& input) override;
  /// Another tab saved: its changes are taken into the game state.
  void onStoreChanged(rt::Engine& /*engine*/) override { save_.refresh(); }
  void describeState(rt::FieldSink& sink) const override { state_.describe(sink); }
  bool setStateField(const std::string& field, const std::string& value) override {
    return state_.set(field, value);
  }

 private:
  rt::Engine& engine_;
  GameState state_;
  SaveFile save_{state_, engine_};
  cloud::Cloud cloud_{state_, save_, engine_};
  cloud::XtremeRuns runs_{state_, engine_, cloud_};
  std::vector<std::function<void(rt::Engine&)>> startSteps_;
};

}  // namespace nevoria
