/*
 * Builds a store tile from its catalogue row and turns a tap into wearing, refusing or ordering.
 * onCreate fills in the picture and both text lines once, and onDraw only paints those stored
 * strings, so a purchase made later has to call showOwned to change the price line. onPress takes
 * no coins itself: it either wears the item or leaves its key in pedido for the dialog.
 */
#include "store/shop/obj_articulo_tienda.hpp"

#include <algorithm>

#include "runtime/fields.hpp"
#include "store/ads/obj_panel_temporal.hpp"
#include "store/shop/obj_acepta_compra.hpp"
#include "store/shop/obj_muestra_datos_tienda.hpp"
#include "store/tile_look.hpp"

namespace nevoria {

bool objArticuloTienda::owned() const {
  // The null test has to come first, since the flag is read through that member pointer. Only
  // exactly 1 counts as owned.
  return item().owned == nullptr || state().*item().owned == 1;
}

void objArticuloTienda::showOwned() {
  price_ = spanish() ? shop::kOwnedEs : shop::kOwnedEn;
}

objArticuloTienda* objArticuloTienda::find(rt::Engine& engine, shop::Item item) {
  for (objArticuloTienda* t : engine.all<objArticuloTienda>()) {
    if (t->item_ == item) return t;
  }
  return nullptr;
}

void objArticuloTienda::wear(GameObject& by, const shop::CatalogueItem& item) {
  const shop::SkinCategory* category = shop::skinCategory(item.category);
  if (category == nullptr) return;
  (by.save().*category->select)(item.skin);
  if (objArticuloTienda* tile = find(by.engine(), item.item)) objMuestraDatosTienda::mark(*tile);
}

void objArticuloTienda::onCreate() {
  const shop::CatalogueItem& it = item();
  setImage(it.image);
  if (const shop::SkinCategory* c = shop::skinCategory(it.category)) setMaskImage(c->card);
  if (it.skin != shop::kNoSkin) setImageSpeed(0);
  title_ = spanish() ? it.nameEs : it.nameEn;
  if (owned()) {
    showOwned();
  } else {
    price_ = it.priceText;
  }
}

void objArticuloTienda::onPress(int /*touch*/) {
  if (objAceptaCompra::dialogOpen(engine())) return;
  click();
  // Another window may have bought this or spent the coins meanwhile.
  save().refresh();
  const shop::CatalogueItem& it = item();
  if (owned()) {
    wear(*this, it);  // nothing for the adverts and unlock tiles
    return;
  }
  // Strictly less, so a balance equal to the price goes on to the dialog and leaves 0 after
  // buying.
  if (state().Balance < it.price) {
    engine().create<objNoCuentasConCoins>(0, 0);
    return;
  }
  state().pedido = std::string(it.key);
  objAceptaCompra::openDialog(engine());
}

rt::Box objArticuloTienda::tapPicture() const {
  // Takes the outermost edge on each side: a card top of 50 and a picture top of 30 give a box
  // starting at 30.
  const rt::Box card = mask(), picture = imageBox();
  return rt::Box{std::min(card.left, picture.left), std::min(card.top, picture.top),
                 std::max(card.right, picture.right), std::max(card.bottom, picture.bottom)};
}

void objArticuloTienda::onDraw(rt::Painter& p) const {
  store::drawTile(p, *this, title_, price_);
}

void objArticuloTienda::describe(rt::FieldSink& sink) const {
  sink.text("title", title_);
  sink.text("price", price_);
}

}  // namespace nevoria
