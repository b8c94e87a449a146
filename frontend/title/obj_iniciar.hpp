#pragma once
// objIniciar: the story button. With no level won (or all ten) it starts
// level 1; otherwise it asks whether to continue or start from the
// beginning. While a dialog is open it is disabled: neither drawn nor tappable.

#include "core/game_object.hpp"

namespace nevoria {

class objIniciar : public GameObject {
  NV_CLASS(objIniciar, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnModoHistoria";
  static constexpr const char* kImageEn = "sprBtnStoryMode";
  /// Where the dialogs put their two buttons.
  static constexpr double kDialogLeftX = 440;
  static constexpr double kDialogRightX = 610;
  static constexpr double kDialogY = 195;

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  /// Disables or enables every story button (the dialogs do).
  static void setEnabledAll(rt::Engine& engine, bool enabled);
  [[nodiscard]] bool enabled() const { return enabled_; }

  /// True when the stored progress asks the continue question: a whole
  /// number from 1 to 9. Anything else (0, 10, or a value an edited file
  /// put outside the story) starts level 1 at once.
  [[nodiscard]] static bool asksToContinue(double progress);

 private:
  bool enabled_ = true;
};

}  // namespace nevoria
