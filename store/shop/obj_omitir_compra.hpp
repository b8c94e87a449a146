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
  /// One step in front of the accept button, whose dimming covers the store.
  static constexpr double kDepth = -101;
  static constexpr double kScale = 0.5;
  static constexpr double kX = 420, kY = 230;

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
