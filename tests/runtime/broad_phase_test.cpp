// The collision broad phase finds exactly what the all-pairs loop finds, in
// the same order, also when handlers move, resize, remove and freeze
// instances while the phase runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/engine.hpp"

namespace rt::test {
namespace {

// Each meeting is journaled and then draws from the same Random, so one pair missed, added or
// swapped shifts every later draw and the two runs drift apart visibly.
class Mover : public Instance {
  NV_CLASS(Mover, Instance)
 public:
  Mover() { onCollision(&Mover::meet); }
  void onCreate() override { setImage(big ? "wide" : "ball"); }
  void meet(Mover& other) {
    journal->push_back(std::to_string(id()) + ">" + std::to_string(other.id()));
    // Draws of 5 and up change nothing, which leaves some pairs touching over several frames.
    switch (random->range(0, 9)) {
      case 0:  // throw the other one somewhere else
        other.setPosition(random->range(0, 1500), random->range(0, 900));
        break;
      case 1:  // jump onto someone
        // The offset of 3 and 2 is far less than a 24 by 30 ball, so two unscaled balls still
        // overlap by 21 by 28.
        if (auto* third = engine().nearest<Mover>(random->range(0, 1500), random->range(0, 900))) {
          setPosition(third->x() + 3, third->y() - 2);
        }
        break;
      case 2:
        other.setScale(random->range(1, 4));
        break;
      case 3:
        other.destroy();
        break;
      case 4:
        engine().freeze(other);
        break;
      default:
        break;
    }
  }
  bool big = false;
  // Both pointers are borrowed from play, which must set them before the first frame because meet
  // uses them unchecked.
  std::vector<std::string>* journal = nullptr;
  Random* random = nullptr;
};

// One seeded Random serves the engine, the setup and the handlers, so two calls with the same seed
// can differ only through the broadPhase switch.
std::vector<std::string> play(bool broadPhase, std::uint64_t seed) {
  Manifest manifest;
  for (auto [name, w, h] : {std::tuple{"ball", 24.0, 30.0}, std::tuple{"wide", 700.0, 20.0}}) {
    ImageInfo i;
    i.name = name;
    i.width = w;
    i.height = h;
    i.originX = w / 2;
    i.originY = h / 2;
    manifest.add(i);
  }
  Random random(seed);
  Log log({}, nullptr);
  Services s;
  s.random = &random;
  s.log = &log;
  Engine engine(s, manifest);
  engine.setBroadPhase(broadPhase);
  engine.classes().add<Mover>();
  SceneDecl scene;
  scene.name = "field";
  scene.width = 1500;
  scene.height = 900;
  engine.addScene(scene);
  engine.start();
  std::vector<std::string> journal;
  for (int n = 0; n < 150; ++n) {
    auto* m = engine.create<Mover>(random.range(0, 1500), random.range(0, 900));
    // Movers 0, 40, 80 and 120 are wide. The flag is set only after create returns, so the image
    // is set here too.
    m->big = n % 40 == 0;
    if (m->big) m->setImage("wide");
    m->journal = &journal;
    m->random = &random;
    m->setHspeed(random.range(-6, 6));
    m->setVspeed(random.range(-6, 6));
  }
  for (int f = 0; f < 60; ++f) {
    engine.frame();
    // Waking at frames 0, 10 and so on to 50 keeps frozen movers from piling up.
    if (f % 10 == 0) engine.wakeAll<Mover>();
  }
  return journal;
}

TEST(BroadPhase, AgreesWithEveryPairTestedWhateverHandlersDo) {
  for (std::uint64_t seed : {1U, 2U, 3U}) {
    std::vector<std::string> exact = play(false, seed);
    std::vector<std::string> fast = play(true, seed);
    // Without this floor, two empty journals would pass as equal.
    ASSERT_GT(exact.size(), 100U) << "the scene must collide a good deal";
    EXPECT_EQ(fast, exact) << "seed " << seed;
  }
}

}  // namespace
}  // namespace rt::test
