#pragma once
// objContinuar: the continue button of the story dialog. It dims the title,
// shows the question and goes on with the level after the highest one won.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objContinuar : public GameObject {
  NV_CLASS(objContinuar, GameObject)
 public:
  static constexpr const char* kImageEs = "sprContinuar";
  static constexpr const char* kImageEn = "sprContinuar_en";
  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;

  /// Closes the dialog: the story button is enabled again, both buttons go.
  static void closeDialog(rt::Engine& engine);

 private:
  std::string question_;
};

}  // namespace nevoria
