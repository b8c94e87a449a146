#pragma once
// The landing opened for a test, with a player tapping its buttons: Right
// and Down in turn to bring the sleigh onto the runway, then Stop to brake.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "levels/landing/obj_boton_abajo.hpp"
#include "levels/landing/obj_boton_stop.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_entendidor6.hpp"
#include "levels/landing/obj_tiempo_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "tests/levels/village/story_level_fixture.hpp"

namespace nevoria::test {

class LandingGame : public StoryLevel {
 public:
  static constexpr const char* kScene = "rAterrizar";

  /// Opens the landing and taps OK: play begins.
  void play(const std::string& setup = "") {
    open(kScene, setup);
    tap<objEntendidor6>(0);
  }
  objTrineoAterrizar& sleigh() { return *first<objTrineoAterrizar>(); }
  double background() { return engine().background()->hspeed; }

  /// A player's rhythm: each tap `fastest` to `slowest` frames after the one before.
  struct Pace {
    int fastest;
    int slowest;
  };
  /// Right and Down in turn until the sleigh is on the runway (or play ends).
  void descend(Pace pace, unsigned seed = 1) {
    std::mt19937 hand(seed);
    auto wait = [&] { return std::uniform_int_distribution<int>(pace.fastest, pace.slowest)(hand); };
    while (count<objDerechaAterrizar>() > 0) {
      tapEvery<objDerechaAterrizar>(wait());
      if (count<objBotonAbajo>() > 0) tapEvery<objBotonAbajo>(wait());
    }
  }
  /// Stop taps until play ends.
  void brake(Pace pace, unsigned seed = 1) {
    std::mt19937 hand(seed);
    auto wait = [&] { return std::uniform_int_distribution<int>(pace.fastest, pace.slowest)(hand); };
    while (count<objBotonStop>() > 0) tapEvery<objBotonStop>(wait());
  }
};

class LandingTest : public ::testing::Test, public LandingGame {};

}  // namespace nevoria::test
