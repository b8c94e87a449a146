/*
 * Cancels the reset dialog: a press leaves the progress as it is and hands the closing to
 * objAceptarReset::closeDialog, which removes both buttons.
 */
#include "frontend/title/obj_cancel_reset.hpp"

#include "frontend/title/obj_aceptar_reset.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

void objCancelReset::onCreate() {
  setDepth(title::kDialogPartnerDepth);
  setImage(title::languageImage<objCancelReset>(spanish()));
  setScale(title::kDialogScale);
}

void objCancelReset::onPress(int /*touch*/) {
  click();
  objAceptarReset::closeDialog(engine());
}

}  // namespace nevoria
