/*
 * Runs the player's sleigh from the start to its win, its cup arrival or its removal. Two flags
 * steer the flow: controlActivo chooses between following the stick and being parked, and
 * turboActivo changes what key presses, contacts and snowballs do to the speed. Gifts raise the
 * count in objPuntaje, which brings on the turbo. The finish line ends the race from outside
 * through winRace, or through stopAtLine followed by leaveCupRace.
 */
#include "racing/obj_santa_carreras.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "frontend/music/obj_sonido_carreras.hpp"
#include "frontend/title/obj_sonido_inicio.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_borde_pista.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_controlador_velocidad.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "racing/obj_creador_regalos_carreras.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_iniciador_carreras_background.hpp"
#include "racing/obj_meta.hpp"
#include "racing/obj_puntaje.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "racing/race_scenes.hpp"
#include "racing/racing_skins.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace nevoria {

objSantaCarreras::objSantaCarreras() {
  onCollision(&objSantaCarreras::touchReindeerElf);
  onCollision(&objSantaCarreras::touchSleighElf);
  onCollision(&objSantaCarreras::touchBank);
  onCollision(&objSantaCarreras::touchSnowball);
  onCollision(&objSantaCarreras::touchGift);
}

void objSantaCarreras::onCreate() {
  // This is also the speed that the end of braking and the end of the turbo return to.
  setHspeed(kSpeed);
  controlActivo = 1;
  turboActivo = 0;
  ganaste = pick(kWinImage[0], kWinImage[1]);
  const double skin = state().TrineoCarreras;
  // A bad skin number is only logged; the race goes on with what skinLook gives for it.
  if (!race::isSkin(skin)) {
    engine().log().line("racing skin " + rt::formatNumber(skin) + " is not a skin: racing as skin 0");
  }
  // Kept for the whole race, as turboEnds needs the plain look again after the turbo has replaced
  // it.
  trineo = race::skinLook(skin).race;
  race::showRacerLook(*this, trineo);
}

void objSantaCarreras::onStep() {
  setDepth(-y());
  if (controlActivo == 1) {
    steer();
  } else if (y() < kParkAbove) {
    setY(kParkY);
  }
}

// Both axes at once, and only while the stick is pushed sideways at all.
void objSantaCarreras::steer() {
  const objAreaControl* stick = engine().first<objAreaControl>();
  // The stick is removed when a race ends, so it may be missing. A push straight up or down has a
  // sideways part of 0 and moves nothing.
  if (stick == nullptr || stick->ControlMovimientoX == 0) return;
  // The move is in proportion to the push: a push of kStickReachX gives kSteerAlong, half of it
  // gives half.
  moveBy(stick->ControlMovimientoX / kStickReachX * kSteerAlong,
         stick->ControlMovimientoY / kStickReachY * kSteerAcross);
}

void objSantaCarreras::onKeyPress(int code) {
  // Each press adds to the present speed, so presses build up until contacts or turboEnds take the
  // gain away.
  if (code == kTurboKey && turboActivo == 1) setHspeed(hspeed() + kTurboPress);
}

// The end of a snowball's braking.
void objSantaCarreras::onTimer(int n) {
  if (n == 0) setHspeed(kSpeed);
}

// Shared by the elf and bank handlers. The count pushAway returns sets the price in turbo: a
// result of 2 costs twice kTurboContactLoss, and 0 costs nothing. Outside the turbo a contact
// leaves the forward speed alone.
void objSantaCarreras::contact(const rt::Instance& other, race::ContactSteps steps) {
  const int taken = race::pushAway(*this, other, steps);
  if (turboActivo == 1) setHspeed(hspeed() - kTurboContactLoss * taken);
}

void objSantaCarreras::touchReindeerElf(objDuendeEnReno& elf) {
  contact(elf, kFromReindeerElf);
}

void objSantaCarreras::touchSleighElf(objTrineoDuendeCarreras& elf) {
  contact(elf, kFromSleighElf);
}

void objSantaCarreras::touchBank(objBordePista& bank) {
  contact(bank, kFromBank);
}

void objSantaCarreras::touchSnowball(objBola& /*ball*/) {
  playSound("soundFrenar");
  // Clears every snowball on the track, not just the one touched.
  engine().removeAll<objBola>();
  // In turbo the sound and the clearing still happen, but the sleigh keeps its speed.
  if (turboActivo == 1) return;
  setHspeed(kBrakedSpeed);
  // onTimer restores kSpeed when this runs out; stop() cancels it.
  setTimer(0, kBrakeFrames);
}

void objSantaCarreras::touchGift(objRegalosCarrera& /*gift*/) {
  rt::Engine& e = engine();
  // All gifts on the track go, yet the counter below rises by just one.
  e.removeAll<objRegalosCarrera>();
  playSound(kGiftSounds[e.random().range(0, 1)]);
  auto* counter = e.first<objPuntaje>();
  // Where a scene has no counter, a gift gives its sound but can never lead to the turbo.
  if (counter == nullptr) return;
  counter->RegalosTomados += 1;
  // Tested for equality, so the turbo starts on exactly that gift and later ones do not start it
  // again.
  if (counter->RegalosTomados == kGiftsForTurbo) startTurbo();
}

void objSantaCarreras::startTurbo() {
  turboActivo = 1;
  // The button is placed by its centre, hence half its size added to its left and top edges.
  engine()
      .create<objBotonTurbo>(objBotonTurbo::kLeft + objBotonTurbo::kSize / 2,
                             objBotonTurbo::kTop + objBotonTurbo::kSize / 2)
      ->setScale(kTurboButtonScale);
  // `trineo` is left as it was, so that the plain look can be restored.
  race::showRacerLook(*this, race::skinLook(state().TrineoCarreras).turbo);
}

// The button has just been made: the title music takes over from the race's
// (removing the race music stops every sound).
void objSantaCarreras::turboBegins() {
  engine().removeAll<objSonidoCarreras>();
  // Must come after the removal above, which would otherwise silence the title music as well.
  engine().create<objSonidoInicio>(0, 0);
}

// The turbo's gains and losses are dropped; the race music starts over.
void objSantaCarreras::turboEnds() {
  turboActivo = 0;
  race::showRacerLook(*this, trineo);
  setHspeed(kSpeed);
  rt::Engine& e = engine();
  e.create<objSonidoCarreras>(0, 0);
  // Stops the title music by name, so the race music created just before plays on.
  stopSound(objSonidoInicio::kMusic);
  e.removeAll<objSonidoInicio>();
}

// The common halt for winning, arriving and being taken out of a cup race. It leaves both flags
// alone, so a cup race also needs leaveCupRace to end the steering.
void objSantaCarreras::stop() {
  setHspeed(0);
  setImageSpeed(0);
  // A snowball's braking that would end later must not start it again.
  stopTimer(0);
}

void objSantaCarreras::stopAtLine() {
  stop();
  playSound(kArrivalSound);
}

// Used for a sleigh that has not arrived when the cup race ends: it halts in place, with no
// arrival sound.
void objSantaCarreras::outOfCupRace() {
  stop();
  leaveCupRace();
}

// Takes away what only a racing player needs. The elves, the finish line and the gift counter
// stay, since the others may still be racing. Clearing controlActivo also switches onStep from
// steering to parking.
void objSantaCarreras::leaveCupRace() {
  controlActivo = 0;
  turboActivo = 0;
  rt::Engine& e = engine();
  e.removeAll<objAreaControl>();
  e.removeAll<objIniciadorCarrerasBackground>();
  e.removeAll<objCreadorBolas>();
  e.removeAll<objCreadorRegalosCarreras>();
  e.removeAll<objRegalosCarrera>();
  e.removeAll<objBola>();
  e.removeAll<objBotonTurbo>();
}

void objSantaCarreras::winRace() {
  stop();
  playSound(kArrivalSound);
  rt::Engine& e = engine();
  // The panel and buttons are scene objects, so the view's corner is added to their places.
  const race::ViewCorner view = race::viewCorner(e);
  e.create<objPantallaNegra>(view.x, view.y)->setDepth(kDimDepth);
  auto* panel = e.create<objAviso>(view.x + kPanelDx, view.y + kPanelDy);
  panel->setImage(ganaste);
  panel->setDepth(kPanelDepth);
  // Called while the sleigh still exists, because it is passed along.
  winStoryLevel(*this, race::kStoryLevel);
  e.create<objPromoTienda>(0, 0);
  e.create<objReiniciar>(view.x + kRetryDx, view.y + kButtonsDy)->setDepth(kPanelDepth);
  e.create<objSiguiente>(view.x + kNextDx, view.y + kButtonsDy)->setDepth(kPanelDepth);
  race::setBackgroundSpeed(e, 0);
  e.removeAll<objMeta>();
  e.removeAll<objAreaControl>();
  e.removeAll<objIniciadorCarrerasBackground>();
  e.removeAll<objControladorVelocidad>();
  e.removeAll<objCreadorBolas>();
  e.removeAll<objCreadorRegalosCarreras>();
  e.removeAll<objPuntaje>();
  e.removeAll<objDuendeEnReno>();
  e.removeAll<objTrineoDuendeCarreras>();
  e.removeAll<objRegalosCarrera>();
  e.removeAll<objBola>();
  e.removeAll<objBotonTurbo>();
  // Last, since the steps above still use the sleigh and its `ganaste`.
  destroy();
}

void objSantaCarreras::describe(rt::FieldSink& sink) const {
  sink.number("controlActivo", controlActivo);
  sink.number("turboActivo", turboActivo);
  sink.text("trineo", trineo);
  sink.text("ganaste", ganaste);
}

}  // namespace nevoria
