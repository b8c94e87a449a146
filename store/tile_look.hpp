#pragma once
// The look of a store tile, shared by the store's item tiles and the
// rewarded-video tile: the tile's image, then its title and, on the line
// below, its price, white, in the small font, centred on the image and set
// in the dark band along the tile's lower edge, where the art leaves room.

#include <string_view>

#include "runtime/instance.hpp"
#include "runtime/painter.hpp"

namespace nevoria::store {

inline constexpr const char* kTileFont = "fWinterMini";
/// The price line's distance below the title line.
inline constexpr double kTileLineHeight = 13;
/// The price line's top, measured up from the tile's lower edge.
inline constexpr double kTilePriceRise = 19;

void drawTile(rt::Painter& p, const rt::Instance& tile, std::string_view title, std::string_view price);

}  // namespace nevoria::store
