#pragma once
// objCreadorBolas: throws a snowball every 50 frames from one of three
// lanes, drawn afresh each time. Its timers 0, 1 and 2 stand for the three
// lanes of its scene (snowball_lanes); one of them, picked at random, is
// armed at a time.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorBolas : public GameObject {
  NV_CLASS(objCreadorBolas, GameObject)
 public:
  static constexpr double kInterval = 50;
  static constexpr int kLanes = 3;

  void onCreate() override { armRandomLane(); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  void armRandomLane();
};

}  // namespace nevoria
