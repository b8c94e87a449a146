/*
 * Offers to resume the story: creating this button disables the story button and fixes the
 * question's language, and a press jumps to a scene worked out from the stored progress. Its
 * partner objDesdeInicio closes through the same closeDialog, so either answer enables the story
 * button again.
 */
#include "frontend/title/obj_continuar.hpp"

#include "core/game_state.hpp"
#include "frontend/title/obj_desde_inicio.hpp"
#include "frontend/title/obj_iniciar.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

namespace {
constexpr const char* kQuestionEs = "¿Deseas continuar donde te quedaste?";
constexpr const char* kQuestionEn = "Do you want to continue where you left off?";
constexpr double kBarX = 200, kBarY = 100, kBarW = 500, kBarH = 60;
constexpr double kQuestionX = 220, kQuestionY = 110;
}  // namespace

void objContinuar::onCreate() {
  setDepth(title::kDialogDepth);
  setImage(title::languageImage<objContinuar>(spanish()));
  question_ = spanish() ? kQuestionEs : kQuestionEn;
  objIniciar::setEnabledAll(engine(), false);
  setScale(title::kDialogScale);
}

void objContinuar::onDraw(rt::Painter& p) const {
  p.image("bNegro", 0, 0, 0);
  p.self();
  p.stretched("sprBar", 0, kBarX, kBarY, kBarW, kBarH);
  p.text(kQuestionX, kQuestionY, question_, "fWinterMedia", rt::kWhite);
}

// Goes on with the story level after the highest one won.
void objContinuar::onPress(int /*touch*/) {
  stopAllSounds();
  click();
  // Progress N stands for scene N, so + 1 is the next level: progress 3 opens scene 4, rCarreras.
  // objIniciar opens this dialog only for 1 to 9, which keeps the target within scenes 2 to 10.
  engine().gotoScene(static_cast<int>(state().NivelModoHistoria) + 1);
  closeDialog(engine());
}

void objContinuar::closeDialog(rt::Engine& engine) {
  objIniciar::setEnabledAll(engine, true);
  engine.removeAll<objContinuar>();
  engine.removeAll<objDesdeInicio>();
}

}  // namespace nevoria
