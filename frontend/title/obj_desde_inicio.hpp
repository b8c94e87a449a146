#pragma once
// objDesdeInicio: the from-the-start button of the story dialog: level 1,
// keeping the story progress.

#include "core/game_object.hpp"

namespace nevoria {

class objDesdeInicio : public GameObject {
  NV_CLASS(objDesdeInicio, GameObject)
 public:
  static constexpr const char* kImageEs = "sprDesdeInicio";
  static constexpr const char* kImageEn = "sprDesdeInicio_en";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
