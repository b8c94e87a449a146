#pragma once
// What the game asks of the device: its language and its display size.

#include <algorithm>
#include <string>
#include <utility>

namespace rt {

struct Device {
  /// The device's language code, such as "es" or "en".
  std::string language = "en";
  /// Display size in pixels (the banner is placed from the width).
  int displayWidth = 900;
  int displayHeight = 506;
  /// Whether the platform's double-tap recognition has been switched off.
  bool doubleTapOff = false;

  /// Asks for a short vibration (where the device or a controller has one);
  /// the backend takes it after the frame.
  void vibrate(int milliseconds) {
    pendingVibration = std::max(pendingVibration, milliseconds);
    ++vibrations;
  }
  /// The vibration asked for since the backend last took it (0: none).
  int takeVibration() { return std::exchange(pendingVibration, 0); }
  int pendingVibration = 0;
  /// Every vibration asked for in this run (tests, diagnostics).
  int vibrations = 0;
};

/// The language code of a locale string: "es_MX.UTF-8" gives "es", "C" or ""
/// gives "en".
std::string languageFromLocale(const std::string& locale);
/// The device language of this desktop, from LC_ALL, LC_MESSAGES and LANG.
std::string desktopLanguage();

}  // namespace rt
