/*
 * Moves the player between the belt and the sack and keeps the packing count. Taps set him
 * walking, and the collision handlers decide what follows: a gift sets score to 1, and the sack
 * turns that back into 0 and adds one to lives, which objTiempo compares with its goal. Reaching
 * the sack empty-handed, or tapping a gift while carrying, goes through showMessage, which freezes
 * him.
 */
#include "levels/workshop/obj_santa.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_entendido.hpp"
#include "levels/shared/obj_pared.hpp"
#include "levels/workshop/obj_regalos.hpp"
#include "levels/workshop/obj_saco.hpp"
#include "levels/workshop/obj_santa_desactivado.hpp"
#include "levels/workshop/workshop_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

objSanta::objSanta() {
  // Gifts first: the rules run in this order each frame.
  onCollision(&objSanta::touchGift);
  onCollision(&objSanta::touchSack);
  onCollision(&objSanta::touchWall);
}

void objSanta::onCreate() {
  state().score = 0;
  state().lives = 0;
  suit_ = suitImages(state().TrajeSanta);
  debestomar_ = pick(kTakeFirstEs, kTakeFirstEn);
  setDepth(workshop::kSantaDepth);
  pose(suit_.left, 0);
}

void objSanta::pose(const std::string& image, double speed) {
  setImage(image);
  setImageSpeed(speed);
}

bool objSanta::carrying() const {
  return state().score == kCarryingScore;
}

void objSanta::walkTo(double x) {
  moveTowards(x, workshop::kWalkLineY, kWalkSpeed);
  // The exact tests suit a walk along the line itself: from x 700 to a gift at x 300 the direction
  // is 180. If he were off the line, neither would match and the old pose would stay.
  if (direction() == 180) pose(suit_.left, kWalkAnimation);
  if (direction() == 0) pose(suit_.right, kWalkAnimation);
}

void objSanta::stopFacingFront() {
  stop();
  pose(suit_.front, 0);
}

void objSanta::showMessage(const std::string& image, double x, double y, double okX, double okY) {
  rt::Engine& e = engine();
  levels::dimScreen(e, workshop::kDimDepth);
  levels::placeWithImage<objAvisoDentroJuego>(e, x, y, image, workshop::kPanelDepth);
  auto* standIn = e.create<objSantaDesactivado>(this->x(), this->y());
  standIn->setScale(kStandInScale);
  standIn->setDepth(workshop::kStandInDepth);
  levels::placeAt<objEntendidoDentroJuego>(e, okX, okY, workshop::kPanelButtonDepth);
  e.freeze(*this);
}

void objSanta::touchGift(objRegaloCinta& gift) {
  if (carrying()) return;
  playSound("soundBuble");
  state().score = kCarryingScore;
  gift.removeItsKind();
  stop();
  // The removed gifts' onDestroy can turn him to face front, so the back pose is set after their
  // removal.
  pose(suit_.back, 0);
}

void objSanta::touchSack(objSaco& /*sack*/) {
  playSound("soundPop");
  pose(suit_.left, kWalkAnimation);
  setMotion(180, kStepBackSpeed);
  setTimer(0, kStepBackFrames);
  if (carrying()) {
    state().score = 0;
    setImageSpeed(0);
    state().lives += 1;
  } else {
    // The freeze holds the motion and timer set above, so the step back plays out once he is
    // woken.
    showMessage(debestomar_, kTakeFirstX, kTakeFirstY, kTakeFirstOkX, kTakeFirstOkY);
  }
}

void objSanta::touchWall(objPared& /*wall*/) {
  engine().moveContactSolid(*this, speed());
  stop();
  pose(suit_.left, 0);
}

void objSanta::onTimer(int n) {
  if (n != 0) return;
  // The step back from the sack is over.
  stop();
  pose(suit_.left, 0);
}

void objSanta::describe(rt::FieldSink& sink) const {
  sink.text("santaFront", suit_.front);
  sink.text("santaBack", suit_.back);
  sink.text("santaLeft", suit_.left);
  sink.text("santaRight", suit_.right);
  sink.text("debestomar", debestomar_);
}

}  // namespace nevoria
