#pragma once
// objCancelReset: the cancel button of the reset dialog.

#include "core/game_object.hpp"

namespace nevoria {

class objCancelReset : public GameObject {
  NV_CLASS(objCancelReset, GameObject)
 public:
  static constexpr const char* kImageEs = "sprCancelar";
  static constexpr const char* kImageEn = "sprCancelar_en";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
