#include "store/shop/obj_acepta_compra.hpp"

#include <algorithm>

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/fields.hpp"
#include "runtime/manifest.hpp"
#include "store/ads/obj_panel_temporal.hpp"
#include "store/shop/catalogue.hpp"
#include "store/shop/obj_articulo_tienda.hpp"
#include "store/shop/obj_omitir_compra.hpp"

namespace nevoria {

namespace {
constexpr const char* kQuestionEs = "¿Estas seguro?";
constexpr const char* kQuestionEn = "Are you sure?";
constexpr const char* kFont = "fWinterMedia";
constexpr const char* kBackdrop = "bNegro";
constexpr const char* kBarImage = "sprPrice_Title_Bar";
constexpr double kBarX = 340, kBarY = 145, kBarW = 320, kBarH = 50;
constexpr double kQuestionX = 410, kQuestionY = 150;
// Dark words on the gold bar.
constexpr rt::Colour kQuestionColour{74, 22, 16};
// The dialog's board, centred on the bar and the two buttons, and on it,
// above the question, the item asked about: its picture fitted into a box
// and its price beside it.
constexpr const char* kBoard = "sprPanelCompra";
constexpr double kBoardX = 315, kBoardY = 80;
constexpr double kPictureX = 440, kPictureY = 114, kPictureW = 110, kPictureH = 48;
constexpr double kPriceX = 510, kPriceY = 100;
}  // namespace

void objAceptaCompra::openDialog(rt::Engine& engine) {
  // Both stand at one depth; the accept button is made first, so its dimming
  // is drawn before the cancel button, which stays in sight.
  engine.create<objAceptaCompra>(kX, kY);
  engine.create<objOmitirCompra>(objOmitirCompra::kX, objOmitirCompra::kY);
}

void objAceptaCompra::closeDialog(GameObject& by) {
  by.state().pedido.clear();
  by.engine().removeAll<objOmitirCompra>();
  by.engine().removeAll<objAceptaCompra>();
}

bool objAceptaCompra::dialogOpen(const rt::Engine& engine) {
  return engine.exists<objAceptaCompra>() || engine.exists<objOmitirCompra>();
}

void objAceptaCompra::onCreate() {
  setDepth(kDepth);
  setScale(kScale);
  setImage(spanish() ? kImageEs : kImageEn);
  text_ = spanish() ? kQuestionEs : kQuestionEn;
}

void objAceptaCompra::onPress(int /*touch*/) {
  click();
  buy();
  closeDialog(*this);
}

void objAceptaCompra::buy() {
  const shop::CatalogueItem* item = shop::itemForKey(state().pedido);
  if (item == nullptr) {
    engine().log().line("store: nothing to buy for the order \"" + state().pedido + "\"");
    return;
  }
  // The tile checked the balance when it opened the dialog; the dialog is
  // modal, so no other order can have spent the coins since.
  save().compras(std::string(item->key), item->price);
  objArticuloTienda::wear(*this, *item);
  if (item->key == shop::kAllLevelsKey) save().nivel_modo_historia(shop::kAllLevelsProgress);
  if (objArticuloTienda* tile = objArticuloTienda::find(engine(), item->item)) tile->showOwned();
  engine().create<objItemComprado>(0, 0);
}

void objAceptaCompra::onDraw(rt::Painter& p) const {
  p.image(kBackdrop, 0, 0, 0);
  p.image(kBoard, 0, kBoardX, kBoardY);
  if (const shop::CatalogueItem* item = shop::itemForKey(state().pedido)) {
    if (const rt::ImageInfo* art = engine().manifest().find(item->image); art != nullptr && art->width > 0) {
      const double scale = std::min(kPictureW / art->width, kPictureH / art->height);
      p.image(item->image, 0, kPictureX + (art->originX - art->width / 2) * scale,
              kPictureY + (art->originY - art->height / 2) * scale, scale, scale);
    }
    p.text(kPriceX, kPriceY, item->priceText, kFont, rt::kWhite);
  }
  p.self();
  p.stretched(kBarImage, 0, kBarX, kBarY, kBarW, kBarH);
  p.text(kQuestionX, kQuestionY, text_, kFont, kQuestionColour);
}

void objAceptaCompra::describe(rt::FieldSink& sink) const {
  sink.text("text", text_);
}

}  // namespace nevoria
