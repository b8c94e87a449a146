#pragma once
// Driving the post office's elf as a player would, with the stick only:
// towards a place in the town, sideways when far from it across, up or down
// when the lane is wrong, and letting go when there.

#include <cmath>
#include <string>

#include "levels/post_office/obj_duende_cartas.hpp"
#include "levels/post_office/obj_metas_cartas.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {

class PostOfficeGame : public LevelGame {
 public:
  /// The stick's centre in this scene.
  static constexpr double kStickX = 110, kStickY = 370;
  /// The elf keeps to this band of the road: below Santa's head and inside
  /// the workshop's yard (y under 330).
  static constexpr double kLaneTop = 262, kLaneBottom = 305;

  objDuendeCartas* elf() { return first<objDuendeCartas>(); }
  objMetasCartas* clock() { return first<objMetasCartas>(); }

  /// One frame with the finger where it steers towards x: sideways at full
  /// push, or, out of the lane, up or down (with the least sideways push,
  /// so the stick still steers).
  void steerTowards(double x) {
    objDuendeCartas* e = elf();
    if (e == nullptr) return frames(1);
    double fx = x < e->x() ? -55 : 55, fy = 0;
    if (e->y() < kLaneTop) fx = x < e->x() ? -1 : 1, fy = 54;
    if (e->y() > kLaneBottom) fx = x < e->x() ? -1 : 1, fy = -54;
    g.run(std::string(held_ ? "move " : "hold ") + std::to_string(kStickX + fx) + " " +
          std::to_string(kStickY + fy) + "\nframes 1");
    held_ = true;
  }
  void letGo() {
    if (held_) g.run("lift\nframes 1");
    held_ = false;
  }
  /// Drives until `done` holds (checked every frame) or `maxFrames` run out.
  template <class Done>
  bool driveTowards(double x, Done done, int maxFrames = 1500) {
    for (int f = 0; f < maxFrames; ++f) {
      if (done()) {
        letGo();
        return true;
      }
      steerTowards(x);
    }
    letGo();
    return false;
  }
  /// The talk's OK, once the talk is up.
  void closeTalk() { tap("objEntendidoCartas"); }

 private:
  bool held_ = false;
};

class PostOfficeTest : public ::testing::Test, public PostOfficeGame {};

}  // namespace nevoria::test
