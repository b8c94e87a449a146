#pragma once
// objCup: the Santa Cup button, there only once the cup is bought; the cup
// opens 3 frames after the tap.

#include "core/game_object.hpp"

namespace nevoria {

class objCup : public GameObject {
  NV_CLASS(objCup, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnCopa";
  static constexpr const char* kImageEn = "sprBtnCup";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
