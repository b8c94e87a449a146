#pragma once
// objAccidentado: the wreck of a sleigh that ran off the end of the runway,
// in the skin GameState.TrineoSanta names. It skids to a halt with the
// background, and 8 frames later the crash panel goes up: the crash message
// with exit and retry.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objAccidentado : public GameObject {
  NV_CLASS(objAccidentado, GameObject)
 public:
  static constexpr double kScale = 0.7;
  static constexpr double kPanelAfter = 8;
  static constexpr const char* kMessage = "sprchoque";
  // The crash panel, from the view's corner.
  static constexpr double kPanelX = 480, kPanelY = 160;
  static constexpr double kExitX = 365, kRetryX = 490, kButtonsY = 250;

  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  std::string trineo;
};

}  // namespace nevoria
