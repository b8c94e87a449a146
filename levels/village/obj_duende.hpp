#pragma once
// The walking elves of the village, reused by the take-off and the landing:
//  - objDuende walks right at 3 px a frame from its creation;
//  - objDuendeIzq walks left at 3.
// Each frame an elf's depth is minus its y (objDuende in rAterrizar stays at
// depth 10 instead, behind the sleigh and the buttons). An elf that overlaps
// the village's Santa steps 1 px away from him on each axis. Neither removes
// itself when it leaves the scene: its owner does. objDuendeCaminante is
// their common kind, so "every walking elf" is one query.

#include "core/game_object.hpp"

namespace nevoria {

class objSantaAventura;

class objDuendeCaminante : public GameObject {
  NV_CLASS(objDuendeCaminante, GameObject)
 public:
  static constexpr double kSpeed = 3;
  /// What an elf steps aside from Santa, per frame of contact, on each axis.
  static constexpr double kNudge = 1;
  void onStep() override { setDepth(-y()); }

 protected:
  objDuendeCaminante();

 private:
  void touchSanta(objSantaAventura& santa);
};

class objDuende : public objDuendeCaminante {
  NV_CLASS(objDuende, objDuendeCaminante)
 public:
  static constexpr const char* kImage = "sprDuendeCminando";
  static constexpr const char* kLandingScene = "rAterrizar";
  static constexpr double kLandingDepth = 10;
  void onCreate() override;
  void onStep() override;
};

class objDuendeIzq : public objDuendeCaminante {
  NV_CLASS(objDuendeIzq, objDuendeCaminante)
 public:
  static constexpr const char* kImage = "sprDuendeCminandoIzq";
  void onCreate() override;
};

}  // namespace nevoria
