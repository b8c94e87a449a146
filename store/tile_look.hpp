#pragma once
// The look of a store tile, shared by the store's item tiles and the
// rewarded-video tile: the tile's image, its title across the image's
// middle and its price on the line below, white, in the small font, both
// centred on the image and placed from its size.

#include <string_view>

#include "runtime/instance.hpp"
#include "runtime/painter.hpp"

namespace nevoria::store {

inline constexpr const char* kTileFont = "fWinterMini";
/// The price line's distance below the title line.
inline constexpr double kTileLineHeight = 14;

void drawTile(rt::Painter& p, const rt::Instance& tile, std::string_view title, std::string_view price);

}  // namespace nevoria::store
