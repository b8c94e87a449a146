/*
 * Steers Santa's sleigh through a run and turns its collisions into gifts, turbos and the crash.
 * Each frame first corrects the position, then applies the stick; an obstacle's touch only starts
 * a timer that judges it later. turboSanta is the shared switch: the third gift sets it, turboEnds
 * clears it, and between the two, touches are forgiven and Enter presses count. The scroll is set
 * from the difficulty plus what the presses have added, and crash takes the run apart in a fixed
 * order.
 */
#include "xtreme/obj_trineo_santa_extremo.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/joystick/stick_step.hpp"
#include "frontend/music/obj_sonido_turbo_extremo.hpp"
#include "frontend/title/obj_sonido_inicio.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "runtime/fields.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"
#include "xtreme/obj_creador_regalos_extremo.hpp"
#include "xtreme/obj_inicia_trineo_extremo.hpp"
#include "xtreme/obj_menu_extremo.hpp"
#include "xtreme/obj_puntaje_final.hpp"
#include "xtreme/obj_trineo_accidente.hpp"
#include "xtreme/xtreme_scene.hpp"

namespace nevoria {

objTrineoSantaExtremo::objTrineoSantaExtremo() {
  onCollision(&objTrineoSantaExtremo::touchObstacle<objBola>);
  onCollision(&objTrineoSantaExtremo::touchObstacle<objCasaBase>);
  onCollision(&objTrineoSantaExtremo::touchObstacle<objDuendeEnReno>);
  onCollision(&objTrineoSantaExtremo::touchObstacle<objTrineoDuendeCarreras>);
  onCollision(&objTrineoSantaExtremo::touchObstacle<objTrineoDuendeCarrerasDos>);
  onCollision(&objTrineoSantaExtremo::takeGift);
}

void objTrineoSantaExtremo::onCreate() {
  setMaskImage(xtreme::kRunSleighMask);
  setHspeed(kFlyInSpeed);
  setTimer(kFlyIn, kFlyInSeconds * rt::kFramesPerSecond);
  playSound("soundTrineo");
  direccion = kIdle;
  aumentadoEnTurbo = 0;
  wear(xtreme::runSleighSet(state().TrineoSanta));
  turboSanta = 0;
  regalos = 0;
  tomoRegalo = 0;
}

void objTrineoSantaExtremo::wear(const xtreme::SleighSet& set) {
  trineo = set.level;
  trineoDown = set.down;
  trineoUp = set.up;
  setImage(trineo);
}

double objTrineoSantaExtremo::difficulty() const {
  const auto* pace = engine().first<objCreadorObstaculosTrinExtr>();
  return pace != nullptr ? pace->dificultad() : objCreadorObstaculosTrinExtr::kStartDifficulty;
}

void objTrineoSantaExtremo::onStep() {
  // The pushes are stronger than the stick (5 against 3 sideways, 13 against 11 up and down), so a
  // stick held outward past a bound still loses 2 px a frame and the sleigh drifts back.
  const StickStep back = kBounds.pushBack(x(), y());
  moveBy(back.dx, back.dy);
  steer();
}

// One axis at a time, the larger push deciding (sideways on a tie); the
// image changes only when the facing does.
void objTrineoSantaExtremo::steer() {
  const StickStep step = stickStep(engine().first<objAreaControl>(), kSideSpeed, kVerticalSpeed);
  moveBy(step.dx, step.dy);
  if (const std::string* look = xtreme::steeredLook(step, direccion, trineo, trineoDown, trineoUp)) {
    setImage(*look);
    // Compared by address: the pointer tells which of the three names was chosen, so the level
    // look keeps its frame while a climb or a dive starts its animation over.
    if (look != &trineo) setFrame(0);
  }
}

void objTrineoSantaExtremo::onTimer(int n) {
  switch (n) {
    case kFlyIn:
      stop();
      break;
    case kJudgeTouch:
      // The turbo is checked now, not at the touch: a third gift taken in between still saves the
      // sleigh.
      if (turboSanta == 0) crash();
      break;
    case kGiftLabelTimer:
      tomoRegalo = 0;
      break;
    default:
      break;
  }
}

void objTrineoSantaExtremo::onKeyPress(int code) {
  if (code != rt::keys::kEnter || turboSanta != 1) return;
  if (auto* display = engine().first<objMenuExtremo>()) display->Score += kTurboPressPoints;
  aumentadoEnTurbo += kTurboPressScroll;
  // Set from the totals and not added to the present scroll: at difficulty 10, a third press gives
  // -(10 + 6) = -16.
  xtreme::setRunScroll(engine(), -(difficulty() + aumentadoEnTurbo));
}

void objTrineoSantaExtremo::touched(GameObject& obstacle) {
  obstacle.destroy();
  // A second touch before the timer fires sets the same timer again, so two obstacles hit together
  // lead to one judgement.
  setTimer(kJudgeTouch, 1);
}

void objTrineoSantaExtremo::takeGift(objRegalosCarrera& gift) {
  rt::Engine& e = engine();
  tomoRegalo = 1;
  setTimer(kGiftLabelTimer, kGiftLabelSeconds * rt::kFramesPerSecond);
  regalos += 1;
  if (auto* display = e.first<objMenuExtremo>()) display->Score += kGiftPoints;
  playSound("soundSantaHohoho");
  if (regalos == kGiftsPerTurbo) {
    e.create<objBotonTurbo>(kTurboButtonX, kTurboButtonY)->setScale(kTurboButtonScale);
    turboSanta = 1;
    wear(xtreme::runTurboSet(state().TrineoSanta));
    // Starting over from 0 lets the equality test above hold for the next three gifts too.
    regalos = 0;
  }
  gift.destroy();
}

// The turbo button has just been made: the title music gives way to the
// turbo music.
void objTrineoSantaExtremo::turboBegins() {
  rt::Engine& e = engine();
  stopSound(objSonidoInicio::kMusic);
  e.removeAll<objSonidoInicio>();
  e.create<objSonidoTurboExtremo>(0, 0);
}

// The button's time is up: the title music starts over, the turbo music
// stops (removing its object stops its track).
void objTrineoSantaExtremo::turboEnds() {
  rt::Engine& e = engine();
  e.create<objSonidoInicio>(0, 0);
  e.removeAll<objSonidoTurboExtremo>();
  turboSanta = 0;
  wear(xtreme::runSleighSet(state().TrineoSanta));
  // The difficulty is read afresh, so a step made during the turbo is kept and only the presses'
  // share goes.
  xtreme::setRunScroll(engine(), -difficulty());
  aumentadoEnTurbo = 0;
}

// The run is over: the crash object where the sleigh was, the spawners
// gone, the final panel up (it reads the score line, which goes after it).
// Snowballs and gifts already in flight fly on.
void objTrineoSantaExtremo::crash() {
  // No turbo runs at this point, as onTimer has checked, so there is no turbo music to take away.
  rt::Engine& e = engine();
  playSound("soundExplosion");
  if (auto* run = e.first<objIniciaTrineoExtremo>()) run->endRun();
  for (objCasaBase* house : e.all<objCasaBase>()) house->stop();
  xtreme::setRunScroll(e, 0);
  e.create<objTrineoAccidente>(x(), y())->setScale(kCrashScale);
  e.removeAll<objCreadorBolas>();
  e.removeAll<objCreadorObstaculosTrinExtr>();
  e.removeAll<objCreadorRegalosExtremo>();
  e.create<objPuntajeFinal>(0, 0);
  e.removeAll<objMenuExtremo>();
  e.removeAll<objCasaBase>();
  e.removeAll<objDuendeEnReno>();
  e.removeAll<objTrineoDuendeCarreras>();
  e.removeAll<objTrineoDuendeCarrerasDos>();
  destroy();
}

void objTrineoSantaExtremo::onDrawOverlay(rt::Painter& p) const {
  // Drawn here because onDraw is empty, and before the label so that the label lies on top.
  p.self();
  if (tomoRegalo == 1) p.text(kGiftLabelX, kGiftLabelY, kGiftLabel, kGiftLabelFont);
}

void objTrineoSantaExtremo::describe(rt::FieldSink& sink) const {
  sink.text("trineo", trineo);
  sink.text("trineoDown", trineoDown);
  sink.text("trineoUp", trineoUp);
  sink.number("direccion", direccion);
  sink.number("turboSanta", turboSanta);
  sink.number("aumentadoEnTurbo", aumentadoEnTurbo);
  sink.number("regalos", regalos);
  sink.number("tomoRegalo", tomoRegalo);
}

}  // namespace nevoria
