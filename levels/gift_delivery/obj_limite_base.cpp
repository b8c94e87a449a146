/*
 * Holds the sleigh inside the play area with invisible boxes that differ only in size and push
 * direction. A touch undoes the inward move, starts the push back and arms a timer that ends the
 * push; the ground adds its own handlers for wrecks and gifts.
 */
#include "levels/gift_delivery/obj_limite_base.hpp"

#include "levels/gift_delivery/obj_tira_regalos.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
#include "runtime/manifest.hpp"
#include "xtreme/obj_trineo_accidente.hpp"

namespace nevoria {

objLimiteBase::objLimiteBase(double pushX, double pushY, double width, double height)
    : pushX_(pushX), pushY_(pushY), width_(width), height_(height) {
  setImage(kImage);
  setVisible(false);
  onCollision(&objLimiteBase::touchSleigh);
}

void objLimiteBase::onCreate() {
  const rt::ImageInfo* img = image();
  // The image size is a divisor, so a missing or zero-sized image leaves the scale alone.
  if (img != nullptr && img->width > 0 && img->height > 0)
    setScale(width_ / img->width, height_ / img->height);
}

void objLimiteBase::touchSleigh(objTrineoSanta& sleigh) {
  // No deeper than where the sleigh stood at the start of the frame.
  const double deeper = -((sleigh.x() - sleigh.xStart()) * pushX_ + (sleigh.y() - sleigh.yStart()) * pushY_);
  // With the ground's push (0, -1), a sleigh that went 8 px down this frame gives deeper = 8 and
  // is moved 8 px up. Going 8 px up gives -8, so a sleigh on its way out is not held.
  if (deeper > 0) sleigh.moveBy(deeper * pushX_, deeper * pushY_);
  sleigh.setHspeed(pushX_ * kPushSpeed);
  sleigh.setVspeed(pushY_ * kPushSpeed);
  setTimer(kStopTimer, kPushFrames);
}

void objLimiteBase::onTimer(int n) {
  if (n != kStopTimer) return;
  for (objTrineoSanta* sleigh : engine().all<objTrineoSanta>()) sleigh->stop();
}

objLimitadorAbajo::objLimitadorAbajo() : objLimiteBase(0, -1, 1300, 200) {
  onCollision(&objLimitadorAbajo::touchWreck);
  onCollision(&objLimitadorAbajo::touchGift);
}

void objLimitadorAbajo::touchWreck(objTrineoAccidente& wreck) {
  wreck.stop();
}

void objLimitadorAbajo::touchGift(objTiraRegalos& gift) {
  gift.destroy();
}

}  // namespace nevoria
