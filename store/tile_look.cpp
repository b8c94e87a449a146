#include "store/tile_look.hpp"

#include "runtime/manifest.hpp"

namespace nevoria::store {

void drawTile(rt::Painter& p, const rt::Instance& tile, std::string_view title, std::string_view price) {
  p.self();
  const rt::ImageInfo* img = tile.image();
  if (img == nullptr) return;
  const double left = tile.x() - img->originX * tile.xscale();
  const double top = tile.y() - img->originY * tile.yscale();
  const double centreX = left + img->width * tile.xscale() / 2;
  const double priceY = top + img->height * tile.yscale() - kTilePriceRise;
  p.text(centreX, priceY - kTileLineHeight, title, kTileFont, rt::kWhite, rt::Align::Centre);
  p.text(centreX, priceY, price, kTileFont, rt::kWhite, rt::Align::Centre);
}

}  // namespace nevoria::store
