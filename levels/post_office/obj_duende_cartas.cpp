/*
 * Drives the player's elf sleigh between Santa, who loads letters, and the workshop, where they
 * are handed over. Each step checks for an open talk first, then for a delivery, and only then
 * applies the town's bounds and the stick. Collisions work beside that: Santa opens the talk or
 * reloads the sleigh, traffic pushes it away and snowballs slow it for a while. The talk and the
 * sleigh share the flags dialogoAbierto, yaHablo and cartasCargadas.
 */
#include "levels/post_office/obj_duende_cartas.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/joystick/stick_step.hpp"
#include "levels/post_office/obj_avisos_cartas.hpp"
#include "levels/post_office/obj_conversacion_santa.hpp"
#include "levels/post_office/obj_metas_cartas.hpp"
#include "levels/post_office/obj_santa_accidente_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "levels/post_office/post_office_look.hpp"
#include "racing/obj_bola.hpp"
#include "racing/racer_contact.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

// The store's "Elf Sleigh" (racing skin 3) has a look of its own; every
// other skin drives the plain elf sleigh.
constexpr double kElfSleighSkin = 3;
struct Look {
  const char* left;
  const char* right;
};
constexpr Look kPlainLook{"sprDuendeTrineoIzq", "sprDuendeTrineo"};
constexpr Look kElfSleighLook{"sprDuendeTrineoIceIzq", "sprDuendeTrineoIce"};

}  // namespace

objDuendeCartas::objDuendeCartas() {
  onCollision(&objDuendeCartas::touchSanta);
  onCollision(&objDuendeCartas::touchTraffic);
  onCollision(&objDuendeCartas::touchSnowball);
}

void objDuendeCartas::onCreate() {
  const Look& look = state().TrineoCarreras == kElfSleighSkin ? kElfSleighLook : kPlainLook;
  trineo = look.left;
  trineoDerecha = look.right;
  rest(trineo);
}

void objDuendeCartas::rest(const std::string& image) {
  setImage(image);
  setFrame(kRestFrame);
  setImageSpeed(0);
}

// The sleigh stands facing left: the next push of the stick turns it
// whichever way it goes.
void objDuendeCartas::cancelPush() {
  // Clearing the stick's stored push keeps the sleigh from driving straight back to where it was
  // just moved from.
  if (auto* stick = engine().first<objAreaControl>()) stick->ControlMovimientoX = 0;
  rest(trineo);
  direccion = kIdle;
}

void objDuendeCartas::showHint(const char* es, const char* en, double hintX, double hintFrames) {
  // A hint is dropped while the count is anywhere but at its ready value, so repeated touches
  // don't pile up messages.
  if (espacioAviso != kHintReady) return;
  engine().create<objAvisosCartas>(hintX, kHintY)->setImage(pick(es, en));
  setTimer(kHintTimer, hintFrames);
}

void objDuendeCartas::onStep() {
  // A smaller depth is drawn in front, so the sleigh covers what stands higher up the screen: at y
  // 300 its depth is -300, in front of -200 at y 200.
  setDepth(-y());
  // While the talk is open the sleigh keeps its picture but neither delivers nor moves by the
  // stick.
  if (dialogoAbierto == 1) {
    rest(imageName());
    return;
  }
  if (deliver()) return;
  const StickStep back = kBounds.pushBack(x(), y());
  moveBy(back.dx, back.dy);
  steer();
}

// A loaded sleigh in the workshop's yard hands over its letters and steps
// back out of the yard.
bool objDuendeCartas::deliver() {
  // The yard is open to the top and right: only its left and bottom edges are tested. Clearing
  // cartasCargadas below makes one load count once.
  if (x() <= kYardLeft || y() >= kYardBottom || cartasCargadas != 1) return false;
  moveBy(-kDeliveryStepBack, 0);
  cartasCargadas = 0;
  if (auto* clock = engine().first<objMetasCartas>()) clock->cartasEntregadas += 1;
  cancelPush();
  showHint(post::kBackForMore.spanish, post::kBackForMore.english, x() + kBackHintDx, rt::kFramesPerSecond);
  return true;
}

// The larger push decides the axis (sideways on a tie); going up or down
// the sleigh keeps running forward in its last sideways heading.
void objDuendeCartas::steer() {
  // The step is worked out from the current speeds, so a snowball's slowdown takes effect here
  // without any other change.
  const StickStep step = stickStep(engine().first<objAreaControl>(), velocidadX, velocidadY);
  if (step.still()) {
    direccion = kIdle;
    rest(imageName());
    return;
  }
  setImageSpeed(1);
  if (step.sideways()) {
    moveBy(step.dx, 0);
    // The picture changes only when the heading does. Resting and driving up or down also change
    // direccion, so the next sideways push sets the picture again.
    if (direccion != step.heading) {
      setImage(step.heading == kRight ? trineoDerecha : trineo);
      direccion = step.heading;
      dirx = step.heading;
    }
    return;
  }
  // Forward follows dirx, which only sideways driving changes here. Were velocidadY 4 and the last
  // heading left, each vertical step would also move the sleigh 4 px left.
  double forward = 0;
  if (dirx == kLeft) forward = -velocidadY;
  if (dirx == kRight) forward = velocidadY;
  moveBy(forward, step.dy);
  direccion = step.heading;
}

void objDuendeCartas::onTimer(int n) {
  if (n == kHintTimer) {
    // Counts the pause between hints. The first tick comes after the delay showHint chose and
    // later ones a second apart; at zero the count returns to ready and the timer isn't set again.
    espacioAviso -= 1;
    if (espacioAviso == 0) {
      espacioAviso = kHintReady;
    } else {
      setTimer(kHintTimer, rt::kFramesPerSecond);
    }
  } else if (n == kSpeedTimer) {
    velocidadX = kSpeedX;
    velocidadY = kSpeedY;
  }
}

void objDuendeCartas::touchSanta(objSantaAccidenteCartas& santa) {
  race::pushAway(*this, santa, {kSantaVertical, 0});
  if (x() > santa.x()) {
    moveBy(kSantaFromRight, 0);
    cancelPush();
  } else if (x() < santa.x()) {
    moveBy(-kSantaFromLeft, 0);
  }
  // The first touch opens the talk, which itself sets yaHablo and loads the letters. Later touches
  // take the other branch and reload the sleigh directly.
  if (dialogoAbierto == 0 && yaHablo == 0) {
    engine().create<objConversacionSanta>(0, 0);
    playSound("soundSantaHohoho");
  } else if (yaHablo == 1) {
    cartasCargadas = 1;
    showHint(post::kTakeToWorkshop.spanish, post::kTakeToWorkshop.english, x() + kWorkshopHintDx, 1);
  }
}

void objDuendeCartas::touchTraffic(objTrafico& traffic) {
  race::pushAway(*this, traffic, {kTrafficVertical, kTrafficHorizontal});
}

void objDuendeCartas::touchSnowball(objBola& ball) {
  playSound("soundFrenar");
  ball.destroy();
  // The speeds are set, not reduced, so a second snowball slows the sleigh no further but sets the
  // recovery timer anew.
  velocidadX = kSlowSpeed;
  velocidadY = kSlowSpeed;
  setTimer(kSpeedTimer, kSlowFrames);
}

void objDuendeCartas::describe(rt::FieldSink& sink) const {
  sink.number("dialogoAbierto", dialogoAbierto);
  sink.number("yaHablo", yaHablo);
  sink.number("cartasCargadas", cartasCargadas);
  sink.number("espacioAviso", espacioAviso);
  sink.number("velocidadX", velocidadX);
  sink.number("velocidadY", velocidadY);
  sink.number("dirx", dirx);
  sink.number("direccion", direccion);
  sink.text("trineo", trineo);
  sink.text("trineoDerecha", trineoDerecha);
}

}  // namespace nevoria
