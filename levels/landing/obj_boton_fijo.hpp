#pragma once
// objBotonFijo: the kind of the landing's Right, Down and Stop buttons. The
// view follows the sleigh down the runway, so these buttons stay put on the
// screen: each draws its image on the overlay at its position and takes taps
// there. A press shows the image's first frame (pressed); lifting the finger
// shows its resting frame.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonFijo : public GameObject {
  NV_CLASS(objBotonFijo, GameObject)
 public:
  void onPress(int touch) override;
  void onRelease(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }

 protected:
  /// The button's image; `restFrame` is shown between taps.
  objBotonFijo(const char* image, double restFrame);
  /// What a tap does.
  virtual void tapped() = 0;

 private:
  double restFrame_;
};

}  // namespace nevoria
