/*
 * Turns the joystick's output into Santa's steps, pose and depth, and answers his collisions.
 * onStep reads the stick through heededPush(), which holds back input until the stick has rested
 * once, then moves him and lets face() change the image. The collision handlers move him
 * separately, and both their paths check for free space, so a correction cannot leave him inside
 * an obstacle.
 */
#include "levels/village/obj_santa_aventura.hpp"

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/joystick/stick_step.hpp"
#include "levels/shared/suit_images.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/village/obj_obstaculo_villa.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/racer_contact.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

objSantaAventura::objSantaAventura() {
  onCollision(&objSantaAventura::bump);
  onCollision(&objSantaAventura::touchElf);
  onCollision(&objSantaAventura::touchSleigh);
}

void objSantaAventura::onCreate() {
  SuitImages suit = suitImages(state().TrajeSanta);
  // The store's suits are shared with the workshop; the red one is the village's own.
  if (suit.front == suitImages(0).front) suit = SuitImages{kRedFront, kRedBack, kRedLeft, kRedRight};
  santaFront = suit.front;
  santaBack = suit.back;
  santaLeft = suit.left;
  santaRight = suit.right;
  Regalos = 0;
  direccion = kStanding;
  setImage(santaFront);
  setFrame(0);
  setImageSpeed(0);
}

objSantaAventura::Push objSantaAventura::push() const {
  const objAreaControl* stick = engine().first<objAreaControl>();
  if (stick == nullptr) return {};
  return Push{stick->ControlMovimientoX, stick->ControlMovimientoY};
}

// A missing stick also reads as (0, 0) and would count as rest, so the joystick has to exist
// before Santa's first step for the wait to work. Once set, heeding_ stays set.
objSantaAventura::Push objSantaAventura::heededPush() {
  const Push p = push();
  if (!heeding_ && p.x == 0 && p.y == 0) heeding_ = true;
  return heeding_ ? p : Push{};
}

void objSantaAventura::face(int facing) {
  // Without this return, setFrame(0) would run on every walking step and hold the animation at its
  // first frame.
  if (facing == direccion) return;
  direccion = facing;
  switch (facing) {
    case kFront:
      setImage(santaFront);
      break;
    case kBack:
      setImage(santaBack);
      break;
    case kLeft:
      setImage(santaLeft);
      break;
    default:
      setImage(santaRight);
      break;
  }
  setFrame(0);
  setImageSpeed(kWalkAnimation);
}

void objSantaAventura::onStep() {
  setDepth(-y());
  const Push p = heededPush();
  if (p.x == 0) {
    // Clearing the facing makes face() treat the next heading as new, even if it is the same as
    // before, and so restart the animation stopped here.
    direccion = kStanding;
    setFrame(0);
    setImageSpeed(0);
    return;
  }
  const StickStep step = stickStep(p.x, p.y, kWalkX, kWalkY);
  moveBy(step.dx, step.dy);
  face(step.heading);  // the village numbers its facings as the stick's headings
}

void objSantaAventura::moveIfFree(double dx, double dy) {
  if (engine().placeFree(*this, x() + dx, y() + dy)) moveBy(dx, dy);
}

// The engine has already put Santa back where he stood at the start of the
// frame; he steps back a little more, against the way he was pushing.
void objSantaAventura::bump(objObstaculoVilla& /*obstacle*/) {
  // Reads heeding_ without setting it, so a collision cannot end the wait for a resting stick.
  const Push p = heeding_ ? push() : Push{};
  double dx = 0, dy = 0;
  // Squares compare the two strengths regardless of sign, and a tie goes to the horizontal. A push
  // of (-4, 3) gives 16 against 9, so he is nudged 3 px to the right.
  if (p.x * p.x >= p.y * p.y) {
    if (p.x < 0) dx = kBumpBack;
    if (p.x > 0) dx = -kBumpBack;
  } else {
    if (p.y < 0) dy = kBumpBack;
    if (p.y > 0) dy = -kBumpBack;
  }
  moveIfFree(dx, dy);
}

void objSantaAventura::pushedBy(const rt::Instance& other) {
  // The push is made first and tested afterwards, so the old position is kept to return to. A
  // blocked push is undone on both axes, even if one alone would have been free.
  const double fromX = x(), fromY = y();
  race::pushAway(*this, other, race::ContactSteps{kPush, kPush});
  if (!engine().placeFree(*this, x(), y())) setPosition(fromX, fromY);
}

void objSantaAventura::touchElf(objDuendeCaminante& elf) {
  pushedBy(elf);
}

void objSantaAventura::touchSleigh(objTrineoDuendeCarrerasDos& sleigh) {
  pushedBy(sleigh);
}

void objSantaAventura::describe(rt::FieldSink& sink) const {
  sink.number("Regalos", Regalos);
  sink.number("direccion", direccion);
  sink.text("santaFront", santaFront);
  sink.text("santaBack", santaBack);
  sink.text("santaLeft", santaLeft);
  sink.text("santaRight", santaRight);
}

}  // namespace nevoria
