#pragma once
// objIniciadorAv: the village's starter, the last thing the scene places.
// On creation it takes away up to four of the nine delivery arrows the
// scene names as candidates (four draws from 0 to 8; a draw may repeat, so
// at least five remain), then puts up the dimming screen, the OK button,
// the banner and the pause button (objMenuGUI, which draws itself in the
// overlay's top-left corner). While it exists it draws the instructions in the world.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objIniciadorAv : public GameObject {
  NV_CLASS(objIniciadorAv, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstVilla";
  static constexpr const char* kInstructionsEn = "sprInstVilla_en";
  static constexpr double kInstructionsX = 145, kInstructionsY = 75, kInstructionsScale = 0.8;
  static constexpr double kOkX = 265, kOkY = 190, kOkScale = 0.7;
  static constexpr int kCandidates = 9;
  static constexpr int kRemovals = 4;

  /// How the scene names removal candidate `n` (0 to 8).
  static std::string candidateName(int n);

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio;
};

}  // namespace nevoria
