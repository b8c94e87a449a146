#pragma once
// The whole game on the headless host, for playing a story level through
// taps as a player would: open the level (the title loads the save file
// first), step frames, tap objects, read what the level shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/backend/headless/host.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {

class LevelGame {
 public:
  using Lines = std::vector<std::string>;

  /// One-shot sounds last as long as their files, as in the program.
  LevelGame() { rt::loadSoundLengths(g.host().audio, std::string(NEVORIA_ASSET_DIR) + "/sounds/index"); }

  /// Starts the program on the title with `setup` lines first (ini, state,
  /// language...), then opens `scene` and runs its first frame.
  void open(const std::string& scene, const std::string& setup = "") {
    g.run(setup + "start\nframes 1\ngoto " + scene + "\nframes 1");
    ASSERT_EQ(g.scene().substr(0, scene.size() + 1), scene + " ");
  }
  void frames(int n) { g.run("frames " + std::to_string(n)); }
  /// Taps the I-th active instance of a class: runs the frame of the press
  /// (where the tap acts) and the frame of the release.
  void tap(const std::string& cls, int i = 0) {
    g.run("tap-object " + cls + " " + std::to_string(i) + "\nframes 2");
  }
  /// Only the frame of the press, for tests of what happens in that very
  /// frame; the release is left for the next frame run.
  void press(const std::string& cls, int i = 0) {
    g.run("tap-object " + cls + " " + std::to_string(i) + "\nframes 1");
  }
  /// Active instances of a class.
  int count(const std::string& cls) {
    std::string l = g.line("dump count " + cls);
    return std::stoi(l.substr(l.rfind(' ') + 1));
  }
  template <class T>
  T* first() {
    return g.engine().first<T>();
  }
  [[nodiscard]] long long frame() { return g.engine().frameNumber(); }
  Lines sounds() { return g.lines("dump sounds"); }
  Lines images() { return g.lines("dump images"); }
  Lines texts() { return g.lines("dump texts"); }
  Lines ads() { return g.lines("dump ads"); }
  static bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool hasPrefix(const Lines& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

  Game g;
};

class LevelTest : public ::testing::Test, public LevelGame {};

}  // namespace nevoria::test
