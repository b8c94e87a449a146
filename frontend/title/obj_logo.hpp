#pragma once
// objLogo: the title's logo, an image only, in the game's language.

#include "core/game_object.hpp"

namespace nevoria {

class objLogo : public GameObject {
  NV_CLASS(objLogo, GameObject)
 public:
  static constexpr const char* kImageEs = "sprLogoES";
  static constexpr const char* kImageEn = "sprLogoEnglish";
  void onCreate() override;
};

}  // namespace nevoria
