#pragma once
// The shared level harness (tests/levels/level_game.hpp) with a player's
// hands for the village, the take-off and the landing: taps with any finger
// at the centre of what the screen shows, a finger held on the joystick
// (touch events of one frame), and class queries by type.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/engine.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {

class StoryLevel : public LevelGame {
 public:
  using LevelGame::count;

  rt::Engine& engine() { return g.engine(); }
  template <class T>
  int count() {
    return g.engine().count<T>();
  }

  /// One frame with these touch events.
  void step(std::vector<rt::TouchEvent> touches = {}) {
    rt::InputFrame in;
    in.touches = std::move(touches);
    g.engine().frame(in);
  }
  /// Runs frames until `done` holds, at most `limit`; false when it never does.
  template <class Done>
  bool until(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) step();
    return done();
  }

  /// Where an instance shows on the screen: the centre of its mask, through
  /// the view unless it is drawn on the overlay.
  struct Point {
    double x = 0;
    double y = 0;
  };
  Point onScreen(const rt::Instance& i) {
    const rt::Box b = i.mask();
    Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    if (!i.overlayTaps()) p = Point{g.engine().overlayX(p.x), g.engine().overlayY(p.y)};
    return p;
  }
  /// A finger presses on the first active T (a frame), then lifts (a frame).
  template <class T>
  void tap(int finger = 1) {
    T* t = first<T>();
    ASSERT_NE(t, nullptr) << T::classInfo().name << " is not there to tap";
    const Point p = onScreen(*t);
    step({rt::TouchEvent{finger, rt::TouchEvent::Kind::Press, p.x, p.y}});
    step({rt::TouchEvent{finger, rt::TouchEvent::Kind::Release, p.x, p.y}});
  }
  /// Taps the first active T, then waits so that taps come every `pace` frames.
  template <class T>
  void tapEvery(int pace, int finger = 1) {
    tap<T>(finger);
    for (int i = 2; i < pace; ++i) step();
  }

  static bool hasPart(const Lines& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  /// The story level in config.ini.
  std::string savedLevel() { return g.saved("story/level"); }
};

}  // namespace nevoria::test
