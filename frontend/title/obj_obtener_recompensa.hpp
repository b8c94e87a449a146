#pragma once
// objObtenerRecompensa: the daily reward dialog. When the day's reward is
// pending it grants the coins at once (leaving the title without tapping OK
// keeps them), marks the reward given and shows the dialog on the overlay
// until OK is tapped. Its texts follow the device's language, not the game's.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objObtenerRecompensa : public GameObject {
  NV_CLASS(objObtenerRecompensa, GameObject)
 public:
  static constexpr const char* kImageEs = "sprOkButton";
  static constexpr const char* kImageEn = "sprOkButton_en";
  static constexpr double kDepth = -1000;

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string title_;
  std::string dayLine_;
  std::string coinLine_;
};

}  // namespace nevoria
