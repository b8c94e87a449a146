#pragma once
// objOmitirCompra: the cancel button of the store's confirmation dialog. A
// tap clicks and closes the dialog; nothing is bought.

#include "core/game_object.hpp"

namespace nevoria {

class objOmitirCompra : public GameObject {
  NV_CLASS(objOmitirCompra, GameObject)
 public:
  static constexpr const char* kImageEs = "sprCancelar";
  static constexpr const char* kImageEn = "sprCancelar_en";
  /// The accept button's depth; made after it, so drawn after its dimming.
  static constexpr double kDepth = -100;
  static constexpr double kScale = 0.5;
  static constexpr double kX = 420, kY = 230;

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
