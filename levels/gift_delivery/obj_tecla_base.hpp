#pragma once
// The gift delivery's on-screen keys, placed by the scene: four arrows on
// the lower left and the drop key on the lower right. Each is a 75 × 75
// rectangle of the overlay that acts as its keyboard key while the key
// exists and is not frozen, with its image stretched over it (the drop
// key's image stands 5 px above its rectangle).

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objTeclaBase : public GameObject {
  NV_CLASS(objTeclaBase, GameObject)
 public:
  static constexpr double kSize = 75;

  void onCreate() override { addVirtualKey(code_, x(), y(), kSize, kSize); }
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override {
    p.stretched(image_, 0, x(), y() + imageDy_, kSize, kSize);
  }

 protected:
  /// The scene places a key at its rectangle's top-left corner.
  objTeclaBase(int code, const char* image, double imageDy = 0)
      : code_(code), image_(image), imageDy_(imageDy) {}

 private:
  int code_;
  const char* image_;
  double imageDy_;
};

class objBUp : public objTeclaBase {
  NV_CLASS(objBUp, objTeclaBase)
 public:
  static constexpr double kX = 150, kY = 300;
  objBUp() : objTeclaBase(rt::keys::kUp, "sprBotonUp") {}
};

class objBLeft : public objTeclaBase {
  NV_CLASS(objBLeft, objTeclaBase)
 public:
  static constexpr double kX = 75, kY = 375;
  objBLeft() : objTeclaBase(rt::keys::kLeft, "sprBotonLeft") {}
};

class objBRight : public objTeclaBase {
  NV_CLASS(objBRight, objTeclaBase)
 public:
  static constexpr double kX = 225, kY = 375;
  objBRight() : objTeclaBase(rt::keys::kRight, "sprBotonRight") {}
};

class objBDown : public objTeclaBase {
  NV_CLASS(objBDown, objTeclaBase)
 public:
  static constexpr double kX = 150, kY = 375;
  objBDown() : objTeclaBase(rt::keys::kDown, "sprBDown") {}
};

class objBEnter : public objTeclaBase {
  NV_CLASS(objBEnter, objTeclaBase)
 public:
  static constexpr double kX = 750, kY = 345;
  static constexpr double kImageDy = -5;
  objBEnter() : objTeclaBase(rt::keys::kEnter, "sprBotonEnter", kImageDy) {}
};

}  // namespace nevoria
