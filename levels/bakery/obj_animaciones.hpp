#pragma once
// The station animations: objMezclando and objHorneando, which have no
// behaviour and stay until the level ends (each job adds one over the
// last), and objDecorando, which removes itself a second after it is made.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objMezclando : public GameObject {
  NV_CLASS(objMezclando, GameObject)
 public:
  static constexpr const char* kImage = "sprMezclando";
  objMezclando() { setImage(kImage); }
};

class objHorneando : public GameObject {
  NV_CLASS(objHorneando, GameObject)
 public:
  static constexpr const char* kImage = "sprHorneando";
  objHorneando() { setImage(kImage); }
};

class objDecorando : public GameObject {
  NV_CLASS(objDecorando, GameObject)
 public:
  static constexpr const char* kImage = "sprDecorando";
  static constexpr double kLife = rt::kFramesPerSecond;
  objDecorando() { setImage(kImage); }
  void onCreate() override { setTimer(0, kLife); }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
};

}  // namespace nevoria
