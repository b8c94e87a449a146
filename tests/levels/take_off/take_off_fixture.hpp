#pragma once
// The take-off opened for a test, with a player tapping its Right and Up
// buttons at a pace of their own.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/obj_entendido2_desp.hpp"
#include "levels/take_off/obj_tiempo_despegar.hpp"
#include "tests/levels/village/story_level_fixture.hpp"

namespace nevoria::test {

class TakeOffGame : public StoryLevel {
 public:
  static constexpr const char* kScene = "rDespegar";
  static constexpr int kReadyTaps = 8;

  /// Opens the take-off and taps OK: play begins.
  void play(const std::string& setup = "") {
    open(kScene, setup);
    tap<objEntendido2Desp>(0);
  }
  objDespegarTrineo& sleigh() { return *first<objDespegarTrineo>(); }
  objBotonDerecha& right() { return *first<objBotonDerecha>(); }
  objBotonArriba& up() { return *first<objBotonArriba>(); }
  double field() { return engine().background()->hspeed; }
  /// Play is on: the buttons are there to tap.
  bool playing() { return count<objBotonDerecha>() > 0; }

  /// A player's rhythm: each tap `fastest` to `slowest` frames after the
  /// one before, as a hand varies.
  struct Pace {
    int fastest;
    int slowest;
  };
  /// The eight Right taps that ready the sleigh, then Up and Right in turn
  /// until play ends.
  void takeOff(Pace ready, Pace climb, unsigned seed = 1) {
    std::mt19937 hand(seed);
    auto wait = [&](Pace p) { return std::uniform_int_distribution<int>(p.fastest, p.slowest)(hand); };
    for (int i = 0; i < kReadyTaps && playing(); ++i) tapEvery<objBotonDerecha>(wait(ready));
    for (bool upNext = true; playing(); upNext = !upNext) {
      if (upNext) {
        tapEvery<objBotonArriba>(wait(climb));
      } else {
        tapEvery<objBotonDerecha>(wait(climb));
      }
    }
  }
};

class TakeOffTest : public ::testing::Test, public TakeOffGame {};

}  // namespace nevoria::test
