#pragma once
// objIdioma: the language button; it shows the language in use. One frame
// after it is made it applies the game's language ("es", or "en" for any
// other code) and saves it; a tap switches between the two, one frame later.

#include "core/game_object.hpp"

namespace nevoria {

class objIdioma : public GameObject {
  NV_CLASS(objIdioma, GameObject)
 public:
  static constexpr const char* kImageEs = "sprESMX";
  static constexpr const char* kImageEn = "sprENUS";
  void onCreate() override;
  void onPress(int touch) override;
  void onTimer(int n) override;

  /// Applies a language ("es" or "en"): the title's language images, the
  /// game state and the save file.
  void apply(const char* language);

 private:
  static constexpr int kTimer = 0;
  static constexpr double kDelay = 1;
  // Whether the timer was armed by a tap (switch) or by the creation (apply).
  bool switching_ = false;
};

}  // namespace nevoria
