#pragma once
// objResetModoHistoria: the small reset button; it asks whether to reset the
// story progress. Its label is drawn by the code over its image.

#include "core/game_object.hpp"

namespace nevoria {

class objResetModoHistoria : public GameObject {
  NV_CLASS(objResetModoHistoria, GameObject)
 public:
  static constexpr const char* kImage = "sprBtnReset";
  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
};

}  // namespace nevoria
