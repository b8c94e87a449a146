#pragma once
// objBucleCascabeles: sleigh bells every 120 frames while sound is on. A
// loop made while sound was off never starts.

#include "core/game_object.hpp"

namespace nevoria {

class objBucleCascabeles : public GameObject {
  NV_CLASS(objBucleCascabeles, GameObject)
 public:
  static constexpr const char* kBells = "soundTrineo";
  static constexpr double kPeriod = 120;
  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  static constexpr int kTimer = 0;
};

}  // namespace nevoria
