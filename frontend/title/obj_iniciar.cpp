/*
 * Leads into the story: a press goes straight to the next scene or, when asksToContinue accepts
 * the stored progress, creates the two buttons of the continue dialog. objContinuar's onCreate
 * then clears enabled_ through setEnabledAll, which stops drawing and further presses until the
 * dialog closes.
 */
#include "frontend/title/obj_iniciar.hpp"

#include <cmath>

#include "core/game_state.hpp"
#include "frontend/title/obj_continuar.hpp"
#include "frontend/title/obj_desde_inicio.hpp"
#include "frontend/title/title_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr double kFirstAsked = 1;
constexpr double kLastAsked = 9;
}  // namespace

void objIniciar::onCreate() {
  setImage(title::languageImage<objIniciar>(spanish()));
}

bool objIniciar::asksToContinue(double progress) {
  // The floor test turns fractions away: 3 passes, 3.5 does not. NaN already fails the range
  // comparisons.
  return progress >= kFirstAsked && progress <= kLastAsked && progress == std::floor(progress);
}

void objIniciar::onPress(int /*touch*/) {
  if (!enabled_) return;
  click();
  if (!asksToContinue(state().NivelModoHistoria)) {
    stopSound("soundInicio");
    gotoNextSceneAfter();  // the title is 0: the next scene is story level 1
    return;
  }
  engine().create<objDesdeInicio>(kDialogLeftX, kDialogY);
  engine().create<objContinuar>(kDialogRightX, kDialogY);
}

void objIniciar::onDraw(rt::Painter& p) const {
  if (enabled_) p.self();
}

void objIniciar::setEnabledAll(rt::Engine& engine, bool enabled) {
  for (objIniciar* b : engine.all<objIniciar>()) b->enabled_ = enabled;
}

void objIniciar::describe(rt::FieldSink& sink) const {
  sink.number("habilitado", enabled_ ? 1 : 0);
}

}  // namespace nevoria
