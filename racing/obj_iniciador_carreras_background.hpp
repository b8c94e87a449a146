#pragma once
// objIniciadorCarrerasBackground: the background stopper. 50 seconds after
// the race starts the track background stops scrolling, whether the race
// is over or not; the race itself goes on.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objIniciadorCarrerasBackground : public GameObject {
  NV_CLASS(objIniciadorCarrerasBackground, GameObject)
 public:
  static constexpr double kStopAfter = 50 * rt::kFramesPerSecond;

  void onCreate() override { setTimer(0, kStopAfter); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
