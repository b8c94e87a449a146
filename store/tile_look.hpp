#pragma once
// The look of a store tile, shared by the store's item tiles and the
// rewarded-video tile: the tile's image, then its title and, on the line
// below, its price, white, in the small font, centred on the tile's card (its
// mask: a skin's picture stands up out of the card) and set in the dark band
// along the card's lower edge, under the window the picture fills.

#include <string_view>

#include "runtime/instance.hpp"
#include "runtime/painter.hpp"

namespace nevoria::store {

inline constexpr const char* kTileFont = "fWinterMini";
/// The price line's distance below the title line.
inline constexpr double kTileLineHeight = 13;
/// The price line's top, measured up from the card's lower edge.
inline constexpr double kTilePriceRise = 15;

void drawTile(rt::Painter& p, const rt::Instance& tile, std::string_view title, std::string_view price);

}  // namespace nevoria::store
