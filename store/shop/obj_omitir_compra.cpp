/*
 * Picks the cancel button's Spanish or English image at creation and leaves closing the dialog to
 * objAceptaCompra.
 */
#include "store/shop/obj_omitir_compra.hpp"

#include "store/shop/obj_acepta_compra.hpp"

namespace nevoria {

void objOmitirCompra::onCreate() {
  setDepth(kDepth);
  setScale(kScale);
  setImage(spanish() ? kImageEs : kImageEn);
}

void objOmitirCompra::onPress(int /*touch*/) {
  click();
  objAceptaCompra::closeDialog(*this);
}

}  // namespace nevoria
