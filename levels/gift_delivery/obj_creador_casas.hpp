#pragma once
// objCreadorCasas: the houses of the gift delivery. They come in from the
// right on the street (their base line at y 355), one every 40 frames, of
// a kind drawn afresh each time; one time in four a first house (objCasa)
// is already on its way when play starts.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorCasas : public GameObject {
  NV_CLASS(objCreadorCasas, GameObject)
 public:
  static constexpr double kSpawnX = 1025, kStreetY = 355;
  static constexpr double kInterval = 40;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  static constexpr int kTimer = 0;
};

}  // namespace nevoria
