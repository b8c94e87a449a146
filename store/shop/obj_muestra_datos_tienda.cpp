/*
 * Draws the store's backdrop, coin balance, headings and the frames around the chosen skins.
 * onCreate places one marker for each skin category from the saved selections, and
 * objArticuloTienda::wear later moves one through mark. Both paths end in place, which stores the
 * position under the category's index, and onDraw reads it back by that same index. A tile has to
 * be in the scene already when onCreate runs for its marker to be set on it.
 */
#include "store/shop/obj_muestra_datos_tienda.hpp"

#include "runtime/fields.hpp"
#include "store/shop/obj_articulo_tienda.hpp"

namespace nevoria {

namespace {

constexpr const char* kFont = "fWinter";
constexpr const char* kBackdrop = "bNegro";
constexpr const char* kMarkerImage = "sprPrice_Title_Bar";
constexpr const char* kCoinImage = "sprSantaCoin50";
constexpr double kCoinX = 700, kCoinY = 12, kCoinSize = 25;
constexpr const char* kCoinsLabel = "Santa Coins";
constexpr double kCoinsLabelX = 740, kBalanceX = 820, kHeaderY = 13;

struct Heading {
  const char* es;
  const char* en;
  double x;
  double y;
};
constexpr std::array<Heading, objMuestraDatosTienda::kHeadingCount> kHeadings = {{
    {"Trajes de Santa", "Santa Suits", 40, 29},
    {"Quitar Anuncios", "Remove Ads", 690, 75},
    {"Trineos de Santa", "Santa Sleigh", 40, 142},
    {"Trineos Carreras", "Racer Sleigh", 40, 246},
    {"Niveles", "Levels", 330, 350},
}};

// The tile a saved selection marks: the category's tile of that skin
// value, or its free tile when no tile has it.
const objArticuloTienda* selectedTile(rt::Engine& engine, const shop::SkinCategory& category, double value) {
  // Both tests are needed, because skin value 1 belongs to the green suit, the ice sleigh and the
  // ice racing sleigh alike. A saved 3 under Suit finds the blue suit; a 9 matches no tile and
  // falls through to the free one.
  for (const objArticuloTienda* t : engine.all<objArticuloTienda>()) {
    if (t->item().category == category.category && t->item().skin == value) return t;
  }
  // Null when the free tile is not in the scene either; onCreate then places no marker for that
  // category.
  return objArticuloTienda::find(engine, category.freeTile);
}

}  // namespace

void objMuestraDatosTienda::onCreate() {
  setDepth(kDepth);
  state().pedido.clear();
  playSound(kMusic, true);
  for (std::size_t i = 0; i < kHeadings.size(); ++i)
    headings_[i] = spanish() ? kHeadings[i].es : kHeadings[i].en;
  for (const shop::SkinCategory& c : shop::skinCategories()) {
    if (const objArticuloTienda* tile = selectedTile(engine(), c, state().*c.selection)) place(c, *tile);
  }
}

void objMuestraDatosTienda::mark(const objArticuloTienda& tile) {
  const shop::SkinCategory* category = shop::skinCategory(tile.item().category);
  auto* display = tile.engine().first<objMuestraDatosTienda>();
  // With no display in the scene the call does nothing, so a skin can be worn and saved without
  // one.
  if (category != nullptr && display != nullptr) display->place(*category, tile);
}

void objMuestraDatosTienda::place(const shop::SkinCategory& category, const objArticuloTienda& tile) {
  Marker& m = markers_[shop::skinCategoryIndex(category)];
  // Nothing here lowers this again: later calls overwrite the position, so a category frames one
  // tile at a time.
  m.shown = true;
  m.x = tile.x() + category.markerDx;
  m.y = tile.y() + category.markerDy;
}

void objMuestraDatosTienda::onDraw(rt::Painter& p) const {
  p.image(kBackdrop, 0, 0, 0);
  p.stretched(kCoinImage, 0, kCoinX, kCoinY, kCoinSize, kCoinSize);
  p.text(kCoinsLabelX, kHeaderY, kCoinsLabel, kFont, rt::kWhite);
  p.number(kBalanceX, kHeaderY, state().Balance, kFont, rt::kWhite);
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    p.text(kHeadings[i].x, kHeadings[i].y, headings_[i], kFont, rt::kWhite);
  }
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    const Marker& m = markers_[i];
    // The position comes from markers_ and the size from the category table, which is why both
    // must keep the same order.
    const shop::SkinCategory& c = shop::skinCategories()[i];
    if (m.shown) p.stretched(kMarkerImage, 0, m.x, m.y, c.markerW, c.markerH);
  }
}

void objMuestraDatosTienda::describe(rt::FieldSink& sink) const {
  // These rows follow the order of skinCategories() too: row 1 names the Santa sleigh's marker.
  static constexpr std::array<std::array<const char*, 2>, shop::kSkinCategoryCount> kNames = {{
      {"sTrajesx", "sTrajesy"},
      {"sTrineosx", "sTrineosy"},
      {"sCarrerasx", "sCarrerasy"},
  }};
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    // The position is reported whether or not the marker is shown.
    sink.number(kNames[i][0], markers_[i].x);
    sink.number(kNames[i][1], markers_[i].y);
  }
}

}  // namespace nevoria
