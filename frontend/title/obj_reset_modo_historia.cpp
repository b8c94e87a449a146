#include "frontend/title/obj_reset_modo_historia.hpp"

#include "frontend/title/obj_aceptar_reset.hpp"
#include "frontend/title/obj_cancel_reset.hpp"
#include "frontend/title/obj_iniciar.hpp"

namespace nevoria {

namespace {
constexpr const char* kLabelEs = "Reiniciar";
constexpr const char* kLabelEn = "Reset";
// The label's place relative to the button.
constexpr double kLabelDx = -17;
constexpr double kLabelDy = 10;
}  // namespace

void objResetModoHistoria::onCreate() {
  setImage(kImage);
}

// The label is read at drawing time, so it follows the language button at
// once, as the title's images do.
void objResetModoHistoria::onDraw(rt::Painter& p) const {
  p.self();
  p.text(x() + kLabelDx, y() + kLabelDy, spanish() ? kLabelEs : kLabelEn, "fWinter", rt::kBlack);
}

// No click: the dialog's buttons click.
void objResetModoHistoria::onPress(int /*touch*/) {
  engine().create<objCancelReset>(objIniciar::kDialogLeftX, objIniciar::kDialogY);
  engine().create<objAceptarReset>(objIniciar::kDialogRightX, objIniciar::kDialogY);
}

}  // namespace nevoria
