#pragma once
// objBanner: the advert banner. Making one shows the banner (unless the ad
// removal is owned); removing one takes it away, also when the ad removal
// kept it from being shown. The service draws the banner, so the object
// draws nothing; it hears the service's answers and ignores them all
// ("banner_load" included).

#include "core/game_object.hpp"

namespace nevoria {

class objBanner : public GameObject {
  NV_CLASS(objBanner, GameObject)
 public:
  /// The service's banner size code.
  static constexpr int kSizeCode = 1;
  /// Both coordinates come from the display's width W, in ninths of it:
  /// x = 2.6 × W/9, y = 3.7 × W/9 (display pixels, the banner's top-left corner).
  static constexpr double kWidthParts = 9;
  static constexpr double kXParts = 2.6;
  static constexpr double kYParts = 3.7;

  void onCreate() override;
  void onDestroy() override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
