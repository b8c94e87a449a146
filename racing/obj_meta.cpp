/*
 * Decides how a race ends. The collision handlers take each racer's touch and either hand the
 * story race to its win or loss, or score a cup arrival through arrive(). The endings themselves
 * wait for a timer, so the touches of one frame are all taken before anything is cleared away. Cup
 * totals are kept in the game state, where the results screen reads them.
 */
#include "racing/obj_meta.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_controlador_velocidad.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "racing/obj_creador_regalos_carreras.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_iniciador_carreras_background.hpp"
#include "racing/obj_iniciar_carreras.hpp"
#include "racing/obj_muestra_resultados_carrera.hpp"
#include "racing/obj_puntaje.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "racing/obj_santa_carreras.hpp"
#include "racing/race_scenes.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

objMeta::objMeta() {
  onCollision(&objMeta::touchSanta);
  onCollision(&objMeta::touchReindeerElf);
  onCollision(&objMeta::touchSleighElf);
}

void objMeta::onCreate() {
  setImage(kImage);
  llegaronMeta = 0;
  perdiste = pick(kLoseImage[0], kLoseImage[1]);
}

// Order matters here: the points are read before the count goes up. The first arrival finds 0 and
// scores 10, the second finds 1 and scores 8, and the third finds 2 and scores 5, as does any
// later one, because the index is held at 2.
double objMeta::arrive() {
  setX(x() + kStepOn);
  const double points = kPoints[llegaronMeta < 2 ? static_cast<int>(llegaronMeta) : 2];
  llegaronMeta += 1;
  setTimer(1, kEndDelay);
  return points;
}

void objMeta::touchSanta(objSantaCarreras& santa) {
  if (!frame::inCupRace(engine())) {
    // winRace removes the finish line and the sleigh, so nothing may follow it here.
    santa.winRace();
    return;
  }
  santa.stopAtLine();
  state().mispuntos += arrive();
  // Clears the sleigh's controlActivo, by which endCupRace later tells that it has already
  // arrived.
  santa.leaveCupRace();
}

void objMeta::touchReindeerElf(objDuendeEnReno& elf) {
  elf.stopAtLine();
  if (!frame::inCupRace(engine())) {
    // The story race keeps no count or points: the first elf to touch the line is enough to lose
    // it.
    setTimer(0, kLoseDelay);
    return;
  }
  state().puntosDuendeEnReno += arrive();
}

void objMeta::touchSleighElf(objTrineoDuendeCarreras& elf) {
  elf.stopAtLine();
  if (!frame::inCupRace(engine())) {
    setTimer(0, kLoseDelay);
    return;
  }
  state().puntosDuendeCarreras += arrive();
}

// Timer 0 is set only in the story race and timer 1 only by arrive() in a cup race, so a given
// line runs just one of the two endings.
void objMeta::onTimer(int n) {
  if (n == 0) loseRace();
  if (n == 1) endCupRace();
}

void objMeta::loseRace() {
  rt::Engine& e = engine();
  // The panel and button are placed in the scene, so they are offset from the view's corner: with
  // the view at x 1000 the panel goes to x 1450.
  const race::ViewCorner view = race::viewCorner(e);
  e.create<objPantallaNegra>(view.x, view.y)->setDepth(kDimDepth);
  auto* panel = e.create<objAviso>(view.x + kLosePanelDx, view.y + kLosePanelDy);
  panel->setImage(perdiste);
  panel->setDepth(kPanelDepth);
  e.create<objReiniciar>(view.x + kLoseRetryDx, view.y + kLoseRetryDy)->setDepth(kPanelDepth);
  race::setBackgroundSpeed(e, 0);
  e.removeAll<objAreaControl>();
  e.removeAll<objIniciadorCarrerasBackground>();
  e.removeAll<objControladorVelocidad>();
  e.removeAll<objCreadorBolas>();
  e.removeAll<objCreadorRegalosCarreras>();
  e.removeAll<objPuntaje>();
  e.removeAll<objSantaCarreras>();
  e.removeAll<objDuendeEnReno>();
  e.removeAll<objTrineoDuendeCarreras>();
  e.removeAll<objRegalosCarrera>();
  e.removeAll<objBola>();
  e.removeAll<objBotonTurbo>();
  // The line goes last, after it has used its own `perdiste` for the panel.
  destroy();
}

// From the third arrival on (more than three only when racers arrive again
// in the frame of the third) the race is over.
void objMeta::endCupRace() {
  rt::Engine& e = engine();
  // Comes before the count is checked, so the speed controller is gone after the very first
  // arrival, not only at the end.
  e.removeAll<objControladorVelocidad>();
  if (llegaronMeta < kArrivalsToEnd) return;
  for (objSantaCarreras* santa : e.all<objSantaCarreras>()) {
    // A value of 1 means this sleigh never reached the line, since arriving sets it to 0. It is
    // halted without a call to arrive(), hence without points.
    if (santa->controlActivo == 1) santa->outOfCupRace();
  }
  const race::ViewCorner view = race::viewCorner(e);
  if (e.inScene(race::kLastCupScene)) {
    auto* go = e.create<objIniciarCarreras>(view.x + kGoDx, view.y + kGoDy);
    go->setScale(kGoScale);
    go->setDepth(kCupButtonDepth);
    // Created while the racers are still in the scene, because the podium takes its pictures from
    // them.
    e.create<objMuestraResultadosCarrera>(0, 0);
  } else {
    e.create<objSiguiente>(view.x + kNextDx, view.y + kNextDy)->setDepth(kCupButtonDepth);
  }
  race::setBackgroundSpeed(e, 0);
  e.removeAll<objPuntaje>();
  // With the line gone, no further touch can score.
  destroy();
}

void objMeta::describe(rt::FieldSink& sink) const {
  sink.number("llegaronMeta", llegaronMeta);
  sink.text("perdiste", perdiste);
}

}  // namespace nevoria
