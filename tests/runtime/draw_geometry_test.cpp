// Where a frame's draw items land on the display, as the desktop and the
// browser both draw them: images from their origin and scale (a negative
// scale mirrors them about the origin), boxes of any sign, and background
// tiles edge to edge over the view.

#include "runtime/backend/common/draw_geometry.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "runtime/manifest.hpp"

namespace rt {
namespace {

ImageInfo image100x50() {
  ImageInfo i;
  i.name = "sprTest";
  i.width = 100;
  i.height = 50;
  i.originX = 50;
  i.originY = 25;
  return i;
}

TEST(DrawGeometry, ImagesStandOnTheirOriginAndMirrorAboutIt) {
  const ImageInfo image = image100x50();
  const DrawSpace space{10, 20, 2};  // pixel = origin + v * 2
  struct Case {
    const char* what;
    double xscale, yscale;
    PlacedRect want;
  };
  for (const Case& c : {
           Case{"as drawn", 1, 1, {10 + 150 * 2, 20 + 75 * 2, 200, 100, false, false}},
           Case{"twice as wide", 2, 1, {10 + 100 * 2, 20 + 75 * 2, 400, 100, false, false}},
           Case{"mirrored across", -1, 1, {10 + 150 * 2, 20 + 75 * 2, 200, 100, true, false}},
           Case{"mirrored down", 1, -1, {10 + 150 * 2, 20 + 75 * 2, 200, 100, false, true}},
       }) {
    DrawItem item;
    item.image = &image;
    item.x = 200;
    item.y = 100;
    item.xscale = c.xscale;
    item.yscale = c.yscale;
    const auto r = placeImage(item, space);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(std::make_tuple(r->x, r->y, r->w, r->h, r->flipX, r->flipY),
              std::make_tuple(c.want.x, c.want.y, c.want.w, c.want.h, c.want.flipX, c.want.flipY))
        << c.what;
  }
}

TEST(DrawGeometry, NothingIsPlacedForAnInvisibleOrFlatImage) {
  const ImageInfo image = image100x50();
  DrawItem item;
  item.image = &image;
  item.alpha = 0;
  EXPECT_FALSE(placeImage(item, DrawSpace{}));
  item.alpha = 1;
  item.xscale = 0;
  EXPECT_FALSE(placeImage(item, DrawSpace{}));
  item.image = nullptr;
  item.xscale = 1;
  EXPECT_FALSE(placeImage(item, DrawSpace{}));
}

TEST(DrawGeometry, ABoxOfNegativeSizeReachesBackFromItsCorner) {
  DrawItem item;
  item.kind = DrawItem::Kind::Rect;
  item.x = 100;
  item.y = 50;
  item.width = -40;
  item.height = -10;
  const PlacedRect r = placeBox(item, DrawSpace{0, 0, 2});
  EXPECT_DOUBLE_EQ(r.x, 120);
  EXPECT_DOUBLE_EQ(r.y, 80);
  EXPECT_DOUBLE_EQ(r.w, 80);
  EXPECT_DOUBLE_EQ(r.h, 20);
}

// At a scale that is no whole number, tiles still meet edge to edge (no
// seam) and cover the whole view.
TEST(DrawGeometry, BackgroundTilesMeetWithoutSeamsAndCoverTheView) {
  ImageInfo tile;
  tile.width = 300;
  tile.height = 506;
  LayerDraw layer{"bTest", &tile, -130};
  DrawList list;
  list.viewX = 1000;
  const DrawSpace world{7 - 1000 * 1.37, 0, 1.37};
  std::vector<PlacedRect> tiles;
  forEachTile(layer, list, world, [&](const PlacedRect& r) { tiles.push_back(r); });
  ASSERT_GE(tiles.size(), 4U);
  for (std::size_t i = 1; i < tiles.size(); ++i)
    EXPECT_DOUBLE_EQ(tiles[i].x, tiles[i - 1].x + tiles[i - 1].w);
  EXPECT_LE(tiles.front().x, 7);
  EXPECT_GE(tiles.back().x + tiles.back().w, 7 + 900 * 1.37 - 1);
}

}  // namespace
}  // namespace rt
