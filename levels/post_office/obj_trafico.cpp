/*
 * Sends one elf across the town: onCreate draws a row of kLanes for its image, start, speed and
 * size, and the life timer set from the same row destroys it.
 */
#include "levels/post_office/obj_trafico.hpp"

#include "levels/post_office/obj_duende_cartas.hpp"
#include "racing/racer_contact.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

// The sign of hspeed is the direction: the lane with -5 starts at the right, x 2200, and runs
// left.
struct Lane {
  const char* image;
  double x, y;
  double hspeed;
  double seconds;
  double scale;
};

constexpr Lane kReindeer{"sprDuendeReno", 805, 180, 4, 22, 0.3};
// By the pick, 0 to 5: half of all traffic is the reindeer in the top lane.
constexpr Lane kLanes[] = {
    kReindeer,
    {"sprDuendeTrineoIzq", 2200, 260, -5, 28, 0.5},
    {"sprDuendeTrineoDos", -100, 330, 5, 45, 0.5},
    {"sprDuendeTrineo", -100, 430, 5, 45, 0.5},
    kReindeer,
    kReindeer,
};

}  // namespace

objTrafico::objTrafico() {
  onCollision(&objTrafico::touchElf);
}

void objTrafico::onCreate() {
  constexpr int kPicks = static_cast<int>(std::size(kLanes));
  const int n = engine().random().range(0, kPicks - 1);
  pick_ = n;
  const Lane& lane = kLanes[n];
  setImage(lane.image);
  // The row's start replaces whatever position the object was created at.
  setPosition(lane.x, lane.y);
  setHspeed(lane.hspeed);
  setScale(lane.scale);
  setDepth(-y());
  setTimer(kLifeTimer, lane.seconds * rt::kFramesPerSecond);
}

void objTrafico::touchElf(objDuendeCartas& elf) {
  // The elf's own handler pushes it the other way by the same 2 and 3, so contact parts the two
  // from both sides.
  race::pushAway(*this, elf, {kVerticalPush, kHorizontalPush});
}

void objTrafico::describe(rt::FieldSink& sink) const {
  sink.number("pick", pick_);
}

}  // namespace nevoria
