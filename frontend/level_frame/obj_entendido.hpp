#pragma once
// The OK buttons that close a message. Both click, remove the dimming
// screen and every panel of their kind, then themselves:
//  - objEntendido closes the level's objAviso panels;
//  - objEntendidoDentroJuego closes an in-play hint (objAvisoDentroJuego)
//    and gives the workshop's Santa back: objSanta, frozen by the hint, is
//    woken and every objSantaDesactivado (the still figure standing in for
//    him) removed. Both are found by class name, so in a scene without them
//    that part does nothing.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendido : public GameObject {
  NV_CLASS(objEntendido, GameObject)
 public:
  static constexpr const char* kImage = "sprEntendido";
  void onCreate() override { setImage(kImage); }
  void onPress(int touch) override;
};

class objEntendidoDentroJuego : public GameObject {
  NV_CLASS(objEntendidoDentroJuego, GameObject)
 public:
  static constexpr const char* kPlayerClass = "objSanta";
  static constexpr const char* kStandInClass = "objSantaDesactivado";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
