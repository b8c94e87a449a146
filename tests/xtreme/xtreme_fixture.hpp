#pragma once
// The whole game on the headless host with the Xtreme run open. A "calm"
// run is the same run with the spawners' timers standing still, so a test
// puts the obstacles and gifts it needs where it needs them; the difficulty
// step still comes every 15 seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "tests/core/game_harness.hpp"
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"
#include "xtreme/obj_creador_regalos_extremo.hpp"
#include "xtreme/obj_menu_extremo.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"

namespace nevoria::test {

class XtremeGame {
 public:
  static constexpr const char* kScene = "rTrineoExtremo";
  /// The fly-in lasts 2.5 seconds.
  static constexpr int kFlyIn = 75;

  /// Starts the program (the title loads the save file) and opens the run;
  /// the opening frame has run.
  void open(const std::string& setup = "") {
    g.run(setup + "start\nframes 1\ngoto " + kScene + "\nframes 1");
    ASSERT_EQ(g.scene(), std::string(kScene) + " 15");
  }
  /// The run with no obstacle or gift coming by itself.
  void openCalm(const std::string& setup = "") {
    open(setup);
    calm();
  }
  void calm() {
    if (auto* s = g.engine().first<objCreadorObstaculosTrinExtr>()) {
      for (int t : {0, 1, 2}) s->stopTimer(t);
    }
    if (auto* s = g.engine().first<objCreadorRegalosExtremo>()) s->stopTimer(0);
  }
  /// A calm run whose sleigh has flown in and stands at (x, y).
  void openFlying(double x = 450, double y = 250, const std::string& setup = "") {
    openCalm(setup);
    frames(kFlyIn + 1);
    sleigh().setPosition(x, y);
  }

  void frames(int n) { g.run("frames " + std::to_string(n)); }
  objTrineoSantaExtremo& sleigh() {
    auto* s = g.engine().first<objTrineoSantaExtremo>();
    if (s == nullptr) throw std::runtime_error("no sleigh");
    return *s;
  }
  double score() {
    auto* d = g.engine().first<objMenuExtremo>();
    return d != nullptr ? d->Score : -1;
  }
  double scroll() { return g.engine().layer("b_extremo")->hspeed; }
  int count(const std::string& cls) {
    std::string l = g.line("dump count " + cls);
    return std::stoi(l.substr(l.rfind(' ') + 1));
  }
  /// Creates an instance of T on the sleigh.
  template <class T>
  T* onSleigh() {
    return g.engine().create<T>(sleigh().x(), sleigh().y());
  }
  /// A gift flies into the sleigh.
  void takeGift() {
    onSleigh<objRegalosCarrera>();
    frames(1);
  }
  /// The third gift starts the turbo.
  void startTurbo() {
    for (int i = 0; i < 3; ++i) takeGift();
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool sounding(const std::string& name) { return has(g.lines("dump sounds"), name); }

  Game g;
};

class XtremeTest : public ::testing::Test, public XtremeGame {};

}  // namespace nevoria::test
