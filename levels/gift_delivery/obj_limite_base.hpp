#pragma once
// The four limits that keep the delivery's sleigh on the screen: the sky
// above (objLimitador), the ground below (objLimitadorAbajo), the right
// edge (objDerecho) and the left edge (objIzquierdo, which the sleigh puts
// up once it has flown in). Each is an invisible box centred on its
// position. Every frame a limit overlaps the sleigh it sets the sleigh
// moving back at 5 px a frame and, 5 frames later, stops it. It also undoes
// that frame's move deeper into it: the stick moves the sleigh 7 px a frame
// sideways and 8 up or down, which would beat the 5 px push and carry the
// sleigh off the screen; held against a limit it stays at its edge.
//
// The screen's bands: the sky limit ends at y 20; the houses stand on the
// street with their base line at y 355 (the tallest reaches up to y 175);
// the ground starts at y 370, just below the street, so a gift dropped over
// a house always meets the house first, and a sleigh flown down to the
// ground still meets the houses (there is no flying under them). The ground
// also stops a falling wreck on the street and takes away the gifts that
// missed. The right limit starts at x 880, the left one ends at x 60.

#include "core/game_object.hpp"

namespace nevoria {

class objTrineoSanta;
class objTrineoAccidente;
class objTiraRegalos;

class objLimiteBase : public GameObject {
  NV_CLASS(objLimiteBase, GameObject)
 public:
  /// An invisible box with its origin in the middle, scaled to the limit's size.
  static constexpr const char* kImage = "sprLimite";
  static constexpr double kPushSpeed = 5;
  static constexpr double kPushFrames = 5;

  void onCreate() override;
  void onTimer(int n) override;

 protected:
  /// `pushX`, `pushY`: the way the limit pushes the sleigh (-1, 0 or 1 on each axis).
  objLimiteBase(double pushX, double pushY, double width, double height);

 private:
  static constexpr int kStopTimer = 0;
  void touchSleigh(objTrineoSanta& sleigh);
  double pushX_;
  double pushY_;
  double width_;
  double height_;
};

class objLimitador : public objLimiteBase {
  NV_CLASS(objLimitador, objLimiteBase)
 public:
  static constexpr double kX = 450, kY = -180;
  objLimitador() : objLimiteBase(0, 1, 1300, 400) {}
};

class objLimitadorAbajo : public objLimiteBase {
  NV_CLASS(objLimitadorAbajo, objLimiteBase)
 public:
  static constexpr double kX = 450, kY = 470;
  objLimitadorAbajo();

 private:
  void touchWreck(objTrineoAccidente& wreck);
  void touchGift(objTiraRegalos& gift);
};

class objDerecho : public objLimiteBase {
  NV_CLASS(objDerecho, objLimiteBase)
 public:
  static constexpr double kX = 1080, kY = 253;
  objDerecho() : objLimiteBase(-1, 0, 400, 1200) {}
};

class objIzquierdo : public objLimiteBase {
  NV_CLASS(objIzquierdo, objLimiteBase)
 public:
  objIzquierdo() : objLimiteBase(1, 0, 120, 1200) {}
};

}  // namespace nevoria
