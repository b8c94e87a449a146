/*
 * Feeds the run from four timers that share one difficulty number: three of them spawn snowballs,
 * houses and elves at the right, and the fourth raises the difficulty. Each handler does its work
 * and then sets its own timer again from the present difficulty, so a step shortens a spawn
 * interval only from that timer's next setting on. A step also reaches outside, to the score line
 * and the background scroll.
 */
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"

#include <algorithm>
#include <iterator>

#include "racing/obj_bola.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "runtime/fields.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_menu_extremo.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"
#include "xtreme/xtreme_scene.hpp"

namespace nevoria {

namespace {

// Creates a T at (x, y) and gives every T of the scene the scale and the
// speed to the left (the new one included).
template <class T>
void spawnKind(rt::Engine& e, double x, double y, double scale, double speed) {
  e.create<T>(x, y);
  for (T* t : e.all<T>()) {
    t->setScale(scale);
    t->setHspeed(-speed);
  }
}

// Pairs a lane height with a spawnKind instance. All instances have the same signature, so a drawn
// number can pick the elf's class from a table.
struct ElfLane {
  void (*spawn)(rt::Engine&, double, double, double, double);
  double y;
};

}  // namespace

// At the starting 15 this gives (40 - 15) / 2 = 12.5 frames; from 39 on it stays at 0.5. The cap
// keeps the result above 0.
double objCreadorObstaculosTrinExtr::snowballInterval(double d) {
  return (40 - std::min(d, kHardestSpawns)) / 2;
}

// Runs from 4 × 45 = 180 frames at the start down to 4 × 21 = 84.
double objCreadorObstaculosTrinExtr::houseInterval(double d) {
  return 4 * (60 - std::min(d, kHardestSpawns));
}

// Runs from 2 × 35 = 70 frames at the start down to 2 × 11 = 22.
double objCreadorObstaculosTrinExtr::elfInterval(double d) {
  return 2 * (50 - std::min(d, kHardestSpawns));
}

void objCreadorObstaculosTrinExtr::onCreate() {
  dificultad_ = kStartDifficulty;
  setTimer(kSnowballs, kFirstSnowball);
  setTimer(kHouses, kFirstHouse);
  setTimer(kElves, kFirstElf);
  setTimer(kDifficulty, kStepSeconds * rt::kFramesPerSecond);
}

void objCreadorObstaculosTrinExtr::onTimer(int n) {
  switch (n) {
    case kSnowballs:
      spawnSnowball();
      setTimer(kSnowballs, snowballInterval(dificultad_));
      break;
    case kHouses:
      spawnHouse();
      setTimer(kHouses, houseInterval(dificultad_));
      break;
    case kElves:
      spawnElf();
      setTimer(kElves, elfInterval(dificultad_));
      break;
    case kDifficulty:
      raiseDifficulty();
      setTimer(kDifficulty, kStepSeconds * rt::kFramesPerSecond);
      break;
    default:
      break;
  }
}

void objCreadorObstaculosTrinExtr::spawnSnowball() {
  rt::Engine& e = engine();
  constexpr int kLanes = static_cast<int>(std::size(kSnowballLanes));
  const int lane = e.random().range(0, kLanes - 1);
  // Each spawner overwrites the same field with its draw, so it holds the latest draw of whichever
  // ran last; only describe reads it.
  ran_ = lane;
  e.create<objBola>(kSpawnX, kSnowballLanes[lane]);
  for (objBola* b : e.all<objBola>()) b->setScale(kSnowballScale);
}

// Every house of the new one's kind goes at the run's speed and size.
void objCreadorObstaculosTrinExtr::spawnHouse() {
  rt::Engine& e = engine();
  const int kind = e.random().range(0, kHouseKinds - 1);
  ran_ = kind;
  const rt::ClassInfo& made = createHouse(e, kind, kSideSpawnX, kHouseY)->info();
  for (objCasaBase* house : e.all<objCasaBase>()) {
    // The query returns every kind of house, so the class records are compared by address to pick
    // out the new one's exact class. Houses of other kinds keep their scale and speed.
    if (&house->info() != &made) continue;
    house->setScale(kHouseScale);
    house->setHspeed(-kHouseSpeed);
  }
}

void objCreadorObstaculosTrinExtr::spawnElf() {
  static constexpr ElfLane kElves[] = {
      {&spawnKind<objDuendeEnReno>, kReindeerElfY},
      {&spawnKind<objTrineoDuendeCarreras>, kSleighElfY},
      {&spawnKind<objTrineoDuendeCarrerasDos>, kSecondSleighElfY},
  };
  rt::Engine& e = engine();
  const int kind = e.random().range(0, 2);
  ran_ = kind;
  const ElfLane& lane = kElves[kind];
  lane.spawn(e, kSideSpawnX, lane.y, kElfScale, kElfSpeed);
}

void objCreadorObstaculosTrinExtr::raiseDifficulty() {
  rt::Engine& e = engine();
  dificultad_ += 1;
  // The score line may already be gone after a crash; the difficulty then rises without points.
  if (auto* display = e.first<objMenuExtremo>()) display->Score += kStepPoints;
  const objTrineoSantaExtremo* sleigh = e.first<objTrineoSantaExtremo>();
  // During a turbo only the scroll is left alone; the difficulty and the points have already gone
  // up.
  if (sleigh == nullptr || sleigh->turboSanta == 0) xtreme::setRunScroll(e, -dificultad_);
}

// Going from 15 to 39 takes 24 steps and brings 24 × 15 = 360 points. A `d` at or below the
// present difficulty does nothing, and a fraction ends at the next whole step.
void objCreadorObstaculosTrinExtr::raiseTo(double d) {
  while (dificultad_ < d) raiseDifficulty();
}

void objCreadorObstaculosTrinExtr::describe(rt::FieldSink& sink) const {
  sink.number("dificultad", dificultad_);
  sink.number("ran", ran_);
}

}  // namespace nevoria
