#pragma once
// objBotonGalletas1: the cookie button of the eating phase. A tap eats a
// cookie: the crunch, the cookie stands still and the milk starts glowing;
// `part1` becomes 1, a cookie waiting to be washed down. It starts at 1, so
// the first milk counts without a cookie before it.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonGalletas1 : public GameObject {
  NV_CLASS(objBotonGalletas1, GameObject)
 public:
  static constexpr const char* kImage = "sprgalletas";
  static constexpr double kXScale = 1.2, kYScale = 1.1;
  /// The glow of the other button starts at this frame.
  static constexpr double kGlowFrom = 4;
  objBotonGalletas1() { setImage(kImage); }
  void onCreate() override;
  void onPress(int touch) override;
  void describe(rt::FieldSink& sink) const override;

  /// The milk button's tap: the cookie glows again.
  void glow();
  double part1 = 1;
};

}  // namespace nevoria
