#pragma once
// objCreadorRegalosCarreras: the race's gift spawner. One frame after it is
// made, and every 6 seconds after that, it draws a look and a lane (0 to 2
// each) and puts a gift far down the track, ahead of the racers, in that
// lane; every gift on the track then shows that look, still, at 0.18 of its
// size. `posicion` is the lane of the last gift.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objCreadorRegalosCarreras : public GameObject {
  NV_CLASS(objCreadorRegalosCarreras, GameObject)
 public:
  static constexpr double kFirst = 1;
  static constexpr double kInterval = 6 * rt::kFramesPerSecond;
  static constexpr double kX = 2940;
  static constexpr double kLaneY[] = {230, 270, 310};
  static constexpr double kScale = 0.18;

  void onCreate() override { setTimer(0, kFirst); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

  double posicion = 0;
};

}  // namespace nevoria
