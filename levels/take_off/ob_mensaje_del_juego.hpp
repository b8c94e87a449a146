#pragma once
// obMensajeDelJuego: a short-lived hint drawn in front of the level: its own
// image points at the take-off's Up button; the landing gives it the
// tapping-finger image. It goes 40 frames after its creation.

#include "core/game_object.hpp"

namespace nevoria {

class obMensajeDelJuego : public GameObject {
  NV_CLASS(obMensajeDelJuego, GameObject)
 public:
  static constexpr const char* kImage = "sprMensajeDelJuego";
  static constexpr double kDepth = -500;
  static constexpr double kLife = 40;

  void onCreate() override {
    setImage(kImage);
    setDepth(kDepth);
    setTimer(0, kLife);
  }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
};

}  // namespace nevoria
