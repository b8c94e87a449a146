#pragma once
// objNube: the title's small cloud button. Its picture tells whether the
// cloud save is on; a tap opens the cloud panel (objPanelNube).

#include "core/game_object.hpp"

namespace nevoria {

class objNube : public GameObject {
  NV_CLASS(objNube, GameObject)
 public:
  static constexpr const char* kImageOff = "sprNube";
  static constexpr const char* kImageOn = "sprNubeActiva";
  void onCreate() override;
  void onStep() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
