#pragma once
// The look the online screens' buttons share (the Xtreme run's leaderboard
// and post buttons, each leaderboard row's Watch button): the bar picture
// stretched to the button's size and its label centred on it, all on the
// overlay, where the button is tapped too.

#include <string>

#include "core/game_object.hpp"
#include "runtime/painter.hpp"

namespace nevoria::bar {

inline constexpr const char* kImage = "sprBar";
inline constexpr double kImageWidth = 200, kImageHeight = 24;
inline constexpr double kDepth = -20;
inline constexpr const char* kFont = "fWinterMedia";

/// Dresses `button` as a bar `width` × `height` (from its onCreate).
inline void dress(GameObject& button, double width, double height) {
  button.setImage(kImage);
  button.setScale(width / kImageWidth, height / kImageHeight);
  button.setDepth(kDepth);
  button.setOverlayTaps(true);
}

/// Draws the bar being drawn and `text` centred across its `width`, `dy`
/// below its top at (x, y) (from its onDrawOverlay).
inline void draw(rt::Painter& p, double x, double y, double width, double dy, const std::string& text,
                 const char* font = kFont) {
  p.self();
  p.text(x + width / 2, y + dy, text, font, rt::kWhite, rt::Align::Centre);
}

}  // namespace nevoria::bar
