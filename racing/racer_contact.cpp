/*
 * Picks a racer's collision body from its image name and pushes touching racers apart.
 */
#include "racing/racer_contact.hpp"

#include "runtime/instance.hpp"

namespace nevoria::race {

namespace {
double away(double mine, double theirs, double step) {
  if (mine > theirs) return step;
  if (mine < theirs) return -step;
  return 0;
}
}  // namespace

void showRacerLook(rt::Instance& racer, const std::string& image) {
  racer.setImage(image);
  racer.setMaskImage(image.rfind("sprDuendeReno", 0) == 0 ? kReindeerBody : kSleighBody);
}

int pushAway(rt::Instance& self, const rt::Instance& other, ContactSteps steps) {
  const double dx = away(self.x(), other.x(), steps.along);
  const double dy = away(self.y(), other.y(), steps.across);
  self.moveBy(dx, dy);
  // With steps {1, 4}, self at 100, 200 and other at 120, 200, self moves 4 left and the result is
  // 1.
  return (dx != 0 ? 1 : 0) + (dy != 0 ? 1 : 0);
}

}  // namespace nevoria::race
