#pragma once
// objCreadorRegalosExtremo: the gifts of the Xtreme run. The first comes
// after 220 frames, then one every 3 × (100 - F) frames (F the frame rate),
// on one of three lanes; every gift in the scene takes the new one's look.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorRegalosExtremo : public GameObject {
  NV_CLASS(objCreadorRegalosExtremo, GameObject)
 public:
  static constexpr double kFirstGift = 220;
  static constexpr double kInterval = 3 * (100 - rt::kFramesPerSecond);
  static constexpr double kSpawnX = 970;
  static constexpr double kLanes[] = {60, 140, 280};
  static constexpr double kScale = 0.2;
  static constexpr const char* kImage = "sprRegalosCarrera";

  void onCreate() override { setTimer(kTimer, kFirstGift); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  static constexpr int kTimer = 0;
  double posicion_ = 0;
};

}  // namespace nevoria
