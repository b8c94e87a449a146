#pragma once
// objAceptarReset: the go-ahead button of the reset dialog. It dims the
// title, shows the question and sets the story progress back to 0.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objAceptarReset : public GameObject {
  NV_CLASS(objAceptarReset, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnAdelante";
  static constexpr const char* kImageEn = "sprBtnGo";
  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;

  /// Closes the dialog: the story button is enabled again, both buttons go.
  static void closeDialog(rt::Engine& engine);

 private:
  std::string question_;
};

}  // namespace nevoria
