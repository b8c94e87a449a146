#pragma once
// objTrineoExtremo: the Xtreme sleigh button; the run opens 3 frames after the tap.

#include "core/game_object.hpp"

namespace nevoria {

class objTrineoExtremo : public GameObject {
  NV_CLASS(objTrineoExtremo, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnTrineo";
  static constexpr const char* kImageEn = "sprBtnSleigh";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
