#pragma once
// objTienda: the store button, on the title and in the store promotion of a
// won level (which makes it at 0.4 of its size). Its tap stops every sound
// and clicks, both only while sound is on; outside the title it also takes
// the advert banner away; 3 frames later the store opens.

#include "core/game_object.hpp"

namespace nevoria {

class objTienda : public GameObject {
  NV_CLASS(objTienda, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnTienda";
  static constexpr const char* kImageEn = "sprBtnStore";
  /// The advert banner's class; named by text so this button works before
  /// and after the advertising objects exist.
  static constexpr const char* kBannerClass = "objBanner";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
