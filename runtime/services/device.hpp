#pragma once
// What the game asks of the device: its language and its display size.

#include <string>

namespace rt {

struct Device {
  /// The device's language code, such as "es" or "en".
  std::string language = "en";
  /// Display size in pixels (the banner is placed from the width).
  int displayWidth = 900;
  int displayHeight = 506;
  /// Whether the platform's double-tap recognition has been switched off.
  bool doubleTapOff = false;
};

/// The language code of a locale string: "es_MX.UTF-8" gives "es", "C" or ""
/// gives "en".
std::string languageFromLocale(const std::string& locale);
/// The device language of this desktop, from LC_ALL, LC_MESSAGES and LANG.
std::string desktopLanguage();

}  // namespace rt
