#include "levels/gift_delivery/obj_trineo_santa.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/joystick/stick_step.hpp"
#include "levels/gift_delivery/delivery_look.hpp"
#include "levels/gift_delivery/obj_creador_casas.hpp"
#include "levels/gift_delivery/obj_limite_base.hpp"
#include "levels/gift_delivery/obj_menu3.hpp"
#include "levels/gift_delivery/obj_tecla_base.hpp"
#include "levels/gift_delivery/obj_tira_regalos.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "runtime/fields.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_trineo_accidente.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

namespace {
// Directions of the arrow keys' motion, in degrees.
constexpr double kHeadingRight = 0, kHeadingUp = 90, kHeadingLeft = 180, kHeadingDown = 270;
}  // namespace

objTrineoSanta::objTrineoSanta() {
  onCollision(&objTrineoSanta::touchHouse);
  onCollision(&objTrineoSanta::touchSnowball);
}

void objTrineoSanta::onCreate() {
  setImage(xtreme::kStandardSet.level);
  setImageSpeed(1);
  setMaskImage(xtreme::kSleighMask);
  setHspeed(kFlyInSpeed);
  setTimer(kFlyIn, kFlyInFrames);
  tempo = 0;
  playSound("soundTrineo");
  direccion = kIdle;
  const xtreme::SleighSet set = xtreme::sleighSet(state().TrineoSanta);
  trineo = set.level;
  trineoDown = set.down;
  trineoUp = set.up;
}

void objTrineoSanta::onTimer(int n) {
  if (n == kFlyIn) {
    stop();
    engine().create<objIzquierdo>(kLeftLimitX, kLeftLimitY);
  } else if (n == kDropTimer) {
    tempo = 0;
  }
}

void objTrineoSanta::showFlying(const std::string& image) {
  setImage(image);
  setScale(kFlyingScale);
}

bool objTrineoSanta::arrowHeld() const {
  const rt::Engine& e = engine();
  return e.keyDown(rt::keys::kLeft) || e.keyDown(rt::keys::kUp) || e.keyDown(rt::keys::kRight) ||
         e.keyDown(rt::keys::kDown);
}

// The stick, one axis at a time (the larger push; sideways on a tie). The
// image changes with the facing; an idle stick shows the level image. The
// arrow keys lie inside the stick's part of the screen, so while one is
// held the finger on it is a key press, not a push of the stick.
void objTrineoSanta::onStep() {
  const objAreaControl* stick = arrowHeld() ? nullptr : engine().first<objAreaControl>();
  const StickStep step = stickStep(stick, kSideSpeed, kVerticalSpeed);
  moveBy(step.dx, step.dy);
  if (const std::string* look = xtreme::steeredLook(step, direccion, trineo, trineoDown, trineoUp)) {
    showFlying(*look);
    if (look != &trineo) setFrame(0);
  }
}

void objTrineoSanta::onKeyPress(int code) {
  switch (code) {
    case rt::keys::kDown:
      setMotion(kHeadingDown, kKeySpeed);
      setImageSpeed(kKeyAnimation);
      setImage(xtreme::kStandardSet.down);
      break;
    case rt::keys::kRight:
      setMotion(kHeadingRight, kKeySpeed);
      setImageSpeed(kKeyAnimation);
      setImage(xtreme::kStandardSet.level);
      break;
    case rt::keys::kUp:
      setMotion(kHeadingUp, kKeySpeed);
      setImageSpeed(kKeyAnimation);
      setImage(xtreme::kStandardSet.up);
      break;
    case rt::keys::kLeft:
      setMotion(kHeadingLeft, kKeyLeftSpeed);
      setImageSpeed(kKeyLeftAnimation);
      setImage(xtreme::kStandardSet.level);
      break;
    case rt::keys::kEnter:
      if (tempo == 0) dropGift();
      break;
    default:
      break;
  }
}

void objTrineoSanta::onKeyRelease(int code) {
  if (code != rt::keys::kDown && code != rt::keys::kRight && code != rt::keys::kUp &&
      code != rt::keys::kLeft) {
    return;
  }
  stop();
  setImageSpeed(kRestAnimation);
  setImage(xtreme::kStandardSet.level);
}

void objTrineoSanta::dropGift() {
  rt::Engine& e = engine();
  playSound("soundElevar");
  if (auto* controller = e.first<objMenu3>()) controller->regalosRestantes -= 1;
  e.create<objTiraRegalos>(x() + kSackDx, y());
  for (objTiraRegalos* gift : e.all<objTiraRegalos>()) gift->setVspeed(kGiftFallSpeed);
  tempo = 1;
  setTimer(kDropTimer, kDropCooldown);
}

void objTrineoSanta::touchHouse(objCasaBase& /*house*/) {
  crash();
}

void objTrineoSanta::touchSnowball(objBola& ball) {
  ball.destroy();
  crash();
}

// The wreck falls where the sleigh was and brings its own crash message;
// the arrow keys and the stick stay.
void objTrineoSanta::crash() {
  rt::Engine& e = engine();
  playSound("soundExplosion");
  for (objCasaBase* house : e.all<objCasaBase>()) house->stop();
  delivery::setBackgroundScroll(e, 0);
  e.create<objTrineoAccidente>(x(), y())->setScale(kCrashScale);
  destroy();
  e.removeAll<objMenu3>();
  e.removeAll<objCreadorBolas>();
  e.removeAll<objCreadorCasas>();
  e.removeAll<objBEnter>();
}

void objTrineoSanta::describe(rt::FieldSink& sink) const {
  sink.number("tempo", tempo);
  sink.number("direccion", direccion);
  sink.text("trineo", trineo);
  sink.text("trineoDown", trineoDown);
  sink.text("trineoUp", trineoUp);
}

}  // namespace nevoria
