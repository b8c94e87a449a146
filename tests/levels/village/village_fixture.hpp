#pragma once
// The village opened for a test, with a player's thumb on the joystick: it
// walks Santa to a point along the village's ways (a path found over the
// scene on a 10 px grid, then walked a straight stretch at a time).

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/joystick/obj_area_control.hpp"
#include "levels/village/obj_boton_dejar.hpp"
#include "levels/village/obj_entendido_aventura.hpp"
#include "levels/village/obj_flecha_verde.hpp"
#include "levels/village/obj_puntaje_tiempo.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "tests/levels/village/story_level_fixture.hpp"

namespace nevoria::test {

class VillageGame : public StoryLevel {
 public:
  static constexpr const char* kScene = "rVilla";
  // The stick's centre in the village.
  static constexpr double kStickX = 105, kStickY = 280;
  static constexpr double kFullPush = 50;
  static constexpr double kGrid = 10;

  /// Opens the village and taps OK: play begins.
  void play(const std::string& setup = "") {
    open(kScene, setup);
    tap<objEntendidoAventura>(0);
  }
  objSantaAventura& santa() { return *first<objSantaAventura>(); }
  objPuntajeTiempo& clock() { return *first<objPuntajeTiempo>(); }

  /// One frame with the thumb pushing the stick by (dx, dy) from its centre.
  void push(double dx, double dy) {
    const auto kind = thumbDown_ ? rt::TouchEvent::Kind::Move : rt::TouchEvent::Kind::Press;
    thumbDown_ = true;
    step({rt::TouchEvent{0, kind, kStickX + dx, kStickY + dy}});
  }
  /// The thumb comes off the stick (a frame).
  void letGo() {
    if (!thumbDown_) return;
    thumbDown_ = false;
    step({rt::TouchEvent{0, rt::TouchEvent::Kind::Release, kStickX, kStickY}});
  }

  /// Walks Santa along one axis until he stands at `target` on it, or
  /// until he makes no headway for a while (an obstacle is in the way).
  bool stride(bool across, double target) {
    constexpr int kPatience = 10;
    double best = 1e9;
    for (int still = 0; still < kPatience;) {
      const double d = target - (across ? santa().x() : santa().y());
      if (std::fabs(d) < 0.5) return true;
      if (std::fabs(d) < best - 0.1) {
        best = std::fabs(d);
        still = 0;
      } else {
        ++still;
      }
      // The push that covers what is left in one frame, at most a full push.
      const double reach = across ? objAreaControl::kReachX : objAreaControl::kReachY;
      const double p = std::clamp(d / objSantaAventura::kWalkX * reach, -kFullPush, kFullPush);
      if (across) {
        push(p, 0);
      } else {
        push(p > 0 ? 0.01 : -0.01, p);  // a touch off the centre line, or the stick reads no push at all
      }
    }
    return false;
  }

  /// A path over the 10 px grid from where Santa stands to a grid point
  /// within `near` of (x, y) on both axes, along spots free of obstacles;
  /// empty when there is none.
  std::vector<std::pair<double, double>> pathTo(double x, double y, double near = 10) {
    const double x0 = santa().x(), y0 = santa().y();
    const rt::SceneDecl& s = engine().scene();
    using Cell = std::pair<int, int>;
    std::map<Cell, Cell> from;
    std::deque<Cell> todo{{0, 0}};
    from[{0, 0}] = {0, 0};
    auto spot = [&](Cell c) { return std::make_pair(x0 + c.first * kGrid, y0 + c.second * kGrid); };
    while (!todo.empty()) {
      const Cell c = todo.front();
      todo.pop_front();
      const auto [cx, cy] = spot(c);
      if (std::fabs(cx - x) <= near && std::fabs(cy - y) <= near) {
        std::vector<std::pair<double, double>> path;
        for (Cell at = c; at != Cell{0, 0}; at = from[at]) path.insert(path.begin(), spot(at));
        return path;
      }
      for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell n{c.first + step.first, c.second + step.second};
        const auto [nx, ny] = spot(n);
        if (from.count(n) != 0 || nx < 0 || ny < 0 || nx > s.width || ny > s.height) continue;
        if (!engine().placeFree(santa(), nx, ny)) continue;
        from[n] = c;
        todo.push_back(n);
      }
    }
    return {};
  }

  /// Walks Santa to within `near` of (x, y), a straight stretch of the way
  /// at a time, looking for the way again after each (the elves shove him
  /// about); false when there is no way or he does not get there.
  bool walkTo(double x, double y, double near = 10) {
    constexpr int kStretches = 60;
    for (int i = 0; i < kStretches; ++i) {
      if (std::fabs(santa().x() - x) <= near && std::fabs(santa().y() - y) <= near) return true;
      const auto path = pathTo(x, y, near);
      if (path.empty()) return false;
      const bool across = std::fabs(path[0].second - santa().y()) < 1e-9;
      std::size_t end = 0;
      while (end + 1 < path.size() &&
             (across ? path[end + 1].second == path[0].second : path[end + 1].first == path[0].first)) {
        ++end;
      }
      stride(across, across ? path[end].first : path[end].second);
    }
    return false;
  }

  /// Walks Santa onto an arrow and lets go of the stick.
  bool stepOnto(const objFlechaVerde& arrow) {
    const double ax = arrow.x(), ay = arrow.y();
    const bool there = walkTo(ax, ay);
    letGo();
    return there;
  }

 private:
  bool thumbDown_ = false;
};

class VillageTest : public ::testing::Test, public VillageGame {};

}  // namespace nevoria::test
