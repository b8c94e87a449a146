#pragma once
// objCasasFondo: a stream of background houses for a scene that places one.
// 100 frames after a house is made it starts sliding left at 10 px a frame
// and makes the next house at (1000, 365), off the right edge. Each house
// makes one next house only, so one new house comes every 100 frames, and a
// house that has slid past the left edge goes: at most a few are ever
// there. No level places it now.

#include "core/game_object.hpp"

namespace nevoria {

class objCasasFondo : public GameObject {
  NV_CLASS(objCasasFondo, GameObject)
 public:
  static constexpr const char* kImage = "sprCasasFondo";
  static constexpr double kWait = 100;
  static constexpr double kSlide = 10;
  static constexpr double kNextX = 1000, kNextY = 365;

  void onCreate() override;
  void onTimer(int n) override;
  void onStep() override;
};

}  // namespace nevoria
