#pragma once
// The whole game on the headless host, with a bare scene of its own
// (rPruebaMarco, after the game's scenes) to try the level frame and the
// adverts in, and a way to strip a game scene down to its name and layers
// so that a rule tied to that scene (rCarreras, a cup race) is tried alone,
// whatever the level builds there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_object.hpp"
#include "runtime/fields.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {

/// A stand-in for a level's play object: counts its steps, so a test sees
/// whether it runs.
class objPruebaJuego : public GameObject {
  NV_CLASS(objPruebaJuego, GameObject)
 public:
  void onStep() override { ++steps; }
  void describe(rt::FieldSink& sink) const override { sink.number("steps", steps); }
  int steps = 0;
};

/// One game; a table of cases makes one per case.
class FrameGame {
 public:
  static constexpr const char* kScene = "rPruebaMarco";

  FrameGame() {
    rt::SceneDecl s;
    s.name = kScene;
    g.engine().addScene(std::move(s));
    g.engine().classes().add<objPruebaJuego>();
  }

  /// Empties a game scene: no layout, no creation step, only these layers.
  void bare(const std::string& scene, std::vector<rt::LayerDecl> layers = {}) {
    rt::SceneDecl* d = g.engine().sceneDecl(scene);
    ASSERT_NE(d, nullptr) << scene;
    d->layout.clear();
    d->onCreate = nullptr;
    d->followClass.clear();
    d->layers = std::move(layers);
  }

  /// Starts the program (the title loads the save file) and opens a scene.
  void open(const std::string& scene = kScene, const std::string& setup = "") {
    g.run(setup + "start\ngoto " + scene + "\nframes 1");
    ASSERT_EQ(g.scene().substr(0, scene.size() + 1), scene + " ");
  }

  /// `dump ads` as lines.
  std::vector<std::string> ads() { return g.lines("dump ads"); }
  /// The advertising calls made from here on.
  std::vector<std::string> adsSince(std::size_t from) {
    auto all = ads();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  /// Active instances of a class.
  int count(const std::string& cls) {
    std::string l = g.line("dump count " + cls);
    return std::stoi(l.substr(l.rfind(' ') + 1));
  }
  /// Whether a dump's lines hold this one.
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  Game g;
};

class FrameTest : public ::testing::Test, public FrameGame {};

}  // namespace nevoria::test
