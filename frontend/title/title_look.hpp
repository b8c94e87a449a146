#pragma once
// What the title's objects share: the depths of the dialogs and the rule
// that shows a button's Spanish or English image.

#include <string>

#include "runtime/engine.hpp"

namespace nevoria::title {

/// The dialog that dims the title draws at this depth, in front of every
/// other object of the scene...
inline constexpr double kDialogDepth = -1000;
/// ...and its partner button in front of that dimming.
inline constexpr double kDialogPartnerDepth = -1001;
/// The logo stands behind the buttons.
inline constexpr double kLogoDepth = 10;
/// Dialog buttons are drawn at half their image's size.
inline constexpr double kDialogScale = 0.5;

/// The image of a class's language pair (`T::kImageEs`, `T::kImageEn`).
template <class T>
const char* languageImage(bool spanish) {
  return spanish ? T::kImageEs : T::kImageEn;
}

/// Gives every instance of T its image for the language.
template <class T>
void showLanguage(rt::Engine& engine, bool spanish) {
  for (T* t : engine.all<T>()) t->setImage(languageImage<T>(spanish));
}

}  // namespace nevoria::title
