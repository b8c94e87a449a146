#pragma once
// objBotonLeche1: the milk button of the eating phase. A tap drinks: the
// gulp, the milk stands still and the cookie starts glowing; when a cookie
// is waiting to be washed down (the cookie button's part1 is 1 or more) one
// more cookie counts as eaten and none waits any more. So two milks in a
// row count once, and so do two cookies before a milk.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonLeche1 : public GameObject {
  NV_CLASS(objBotonLeche1, GameObject)
 public:
  static constexpr const char* kImage = "sprleche";
  static constexpr double kXScale = 1.2, kYScale = 1.1;
  static constexpr double kGlowFrom = 4;
  objBotonLeche1() { setImage(kImage); }
  void onCreate() override;
  void onPress(int touch) override;

  /// The cookie button's tap: the milk glows.
  void glow();
};

}  // namespace nevoria
