/*
 * Runs the reset dialog: creating this button disables the story button, and a press here or on
 * objCancelReset ends in closeDialog, which undoes that. Only this button sets the stored progress
 * to 0 first.
 */
#include "frontend/title/obj_aceptar_reset.hpp"

#include "core/save_file.hpp"
#include "frontend/title/obj_cancel_reset.hpp"
#include "frontend/title/obj_iniciar.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

namespace {
constexpr const char* kQuestionEs = "¿Deseas reiniciar tu progreso del Modo Historia?";
constexpr const char* kQuestionEn = "Do you want to reset your Story Mode progress?";
constexpr double kPanelX = 200, kPanelY = 100, kPanelW = 550, kPanelH = 60;
constexpr double kQuestionX = 220, kQuestionY = 110;
}  // namespace

void objAceptarReset::onCreate() {
  setDepth(title::kDialogDepth);
  setImage(title::languageImage<objAceptarReset>(spanish()));
  question_ = spanish() ? kQuestionEs : kQuestionEn;
  objIniciar::setEnabledAll(engine(), false);
  setScale(title::kDialogScale);
}

void objAceptarReset::onDraw(rt::Painter& p) const {
  // The backdrop goes first, so that the button and the question panel are drawn over it.
  p.image("bNegro", 0, 0, 0);
  p.self();
  p.stretched("sprFondoAvisoGalletas", 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.text(kQuestionX, kQuestionY, question_, "fWinterMedia", rt::kWhite);
}

void objAceptarReset::onPress(int /*touch*/) {
  click();
  save().nivel_modo_historia(0);
  closeDialog(engine());
}

void objAceptarReset::closeDialog(rt::Engine& engine) {
  objIniciar::setEnabledAll(engine, true);
  // This also removes the button whose onPress made the call, so closing is the last step there.
  engine.removeAll<objAceptarReset>();
  engine.removeAll<objCancelReset>();
}

}  // namespace nevoria
