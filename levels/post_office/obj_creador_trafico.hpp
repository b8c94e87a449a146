#pragma once
// objCreadorTrafico: the elf traffic of the town. From the start of play it
// sends a sleigh after 1 frame and then every 12 seconds, and three more
// once each, half a second, one second and a second and a half in.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorTrafico : public GameObject {
  NV_CLASS(objCreadorTrafico, GameObject)
 public:
  static constexpr double kFirst = 1;
  static constexpr double kEverySeconds = 12;
  static constexpr double kExtraSeconds[] = {0.5, 1, 1.5};

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  static constexpr int kRegular = 0;  // timers 1 to 3 send the three extra sleighs
};

}  // namespace nevoria
