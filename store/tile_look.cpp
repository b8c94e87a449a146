/*
 * Draws the image first, so that the title and price lie over it.
 */
#include "store/tile_look.hpp"

#include "runtime/manifest.hpp"

namespace nevoria::store {

void drawTile(rt::Painter& p, const rt::Instance& tile, std::string_view title, std::string_view price) {
  p.self();
  const rt::Box card = tile.mask();
  const double centreX = (card.left + card.right) / 2;
  // A card ending at y 100 puts the price at 85 and the title at 72.
  const double priceY = card.bottom - kTilePriceRise;
  p.text(centreX, priceY - kTileLineHeight, title, kTileFont, rt::kWhite, rt::Align::Centre);
  p.text(centreX, priceY, price, kTileFont, rt::kWhite, rt::Align::Centre);
}

}  // namespace nevoria::store
