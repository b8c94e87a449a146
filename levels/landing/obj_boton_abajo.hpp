#pragma once
// objBotonAbajo: the landing's Down button. A tap that a Right tap has armed
// brings the sleigh down one step: straight down at 12 px a frame, nose
// down, for 2 frames, then down and right at 12 for 5 frames, and it levels
// out (about 66 px lower and 42 px further right). An unarmed tap only sounds.

#include "levels/landing/obj_boton_fijo.hpp"

namespace nevoria {

class objBotonAbajo : public objBotonFijo {
  NV_CLASS(objBotonAbajo, objBotonFijo)
 public:
  static constexpr const char* kImage = "sprDown";
  static constexpr double kRestFrame = 6;
  static constexpr double kDescent = 12;
  static constexpr double kStraightFrames = 2, kSlantFrames = 5;
  // Timers: 0 the straight drop ends, 1 the slant ends.
  static constexpr int kStraightEnds = 0, kSlantEnds = 1;

  objBotonAbajo() : objBotonFijo(kImage, kRestFrame) {}
  void onTimer(int n) override;

 protected:
  void tapped() override;
};

}  // namespace nevoria
