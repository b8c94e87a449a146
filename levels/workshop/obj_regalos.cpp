#include "levels/workshop/obj_regalos.hpp"

#include "levels/workshop/obj_destruye_regalos.hpp"
#include "levels/workshop/obj_santa.hpp"
#include "levels/workshop/obj_tiempo.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
// Santa walking left: his direction strictly between these.
constexpr double kLeftwardFrom = 160, kLeftwardTo = 200;
}  // namespace

objRegaloCinta::objRegaloCinta() {
  onCollision(&objRegaloCinta::touchBeltEnd);
}

void objRegaloCinta::onCreate() {
  santalleno_ = pick(kFullEs, kFullEn);
  setImage(kSparkle);
  setImageSpeed(kAppearSparkleSpeed);
  setTimer(0, kLookAt);
  setTimer(2, kVanishAt);
}

void objRegaloCinta::onTimer(int n) {
  switch (n) {
    case 0:
      setImage(look_);
      setFrame(0);
      setImageSpeed(0);
      setTimer(1, kRideAfter);
      break;
    case 1:
      setHspeed(kBeltSpeed);
      break;
    case 2:
      setImage(kSparkle);
      setImageSpeed(kVanishSparkleSpeed);
      break;
    default:
      break;
  }
}

void objRegaloCinta::takeLook(const std::string& image) {
  look_ = image;
  setImage(image);
  setFrame(0);
  setImageSpeed(0);
}

void objRegaloCinta::onPress(int /*touch*/) {
  // Only while play runs (the clock is there) and Santa is active: a
  // frozen Santa is not found, so taps do nothing while a message is up.
  if (!engine().exists<objTiempo>()) return;
  auto* santa = engine().first<objSanta>();
  if (santa == nullptr) return;
  if (santa->carrying()) {
    santa->showMessage(santalleno_, kFullX, kFullY, kFullOkX, kFullOkY);
  } else {
    santa->walkTo(x());
  }
}

void objRegaloCinta::onDestroy() {
  auto* santa = engine().first<objSanta>();
  if (santa == nullptr) return;
  const double d = santa->direction();
  if (d > kLeftwardFrom && d < kLeftwardTo) santa->stopFacingFront();
}

void objRegaloCinta::touchBeltEnd(objDestruyeRegalos& /*end*/) {
  removeItsKind();
}

void objRegaloCinta::describe(rt::FieldSink& sink) const {
  sink.text("santalleno", santalleno_);
  sink.text("look", look_);
}

void objregalos::removeItsKind() {
  engine().removeAll<objregalos>();
}

void objRegalo2::removeItsKind() {
  engine().removeAll<objRegalo2>();
}

}  // namespace nevoria
