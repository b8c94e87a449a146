#pragma once
// objGrabadorExtremo: the Xtreme run's tape, the first object of the run.
// It seeds the run's generator as the run opens (XtremeRuns::runOpens) and,
// at the crash, closes the player's tape with the final score and, with the
// cloud save on, puts "post your score" beside the board, with the
// leaderboard's button. While a run is being watched it shows "Replay" at
// the top of the screen instead.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objGrabadorExtremo : public GameObject {
  NV_CLASS(objGrabadorExtremo, GameObject)
 public:
  static constexpr const char* kFont = "fWinterMedia";
  static constexpr double kReplayX = 450, kReplayY = 10;
  /// Where the buttons stand beside the board: one over the other in the
  /// free strip at its left, clear of the banner at the bottom.
  static constexpr double kButtonsX = 4, kPostY = 170, kBoardButtonY = 240;

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  bool watching_ = false;
  bool done_ = false;
  std::string replay_;
};

}  // namespace nevoria
