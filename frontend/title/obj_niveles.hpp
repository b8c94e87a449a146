#pragma once
// objNiveles: the level-select button, there only once every level is
// unlocked; the level select opens 3 frames after the tap.

#include "core/game_object.hpp"

namespace nevoria {

class objNiveles : public GameObject {
  NV_CLASS(objNiveles, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnNiveles";
  static constexpr const char* kImageEn = "sprBtnLevels";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
