// The touch joystick: the knob follows the first finger in the left, lower
// part of the screen, within an elliptical reach of 55 across and 54 down,
// keeps its place when the finger slides out, and returns when it lifts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/joystick/register_joystick.hpp"
#include "runtime/manifest.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// The stick's centre in a scene without a place of its own.
constexpr double kCx = 110, kCy = 370;

class JoystickTest : public ::testing::Test {
 protected:
  /// Opens a scene and makes the stick there, as a level does when play
  /// begins (the joystick's own scene already holds one).
  void open(const std::string& scene = kJoystickTestScene) {
    if (!g.engine().started()) g.run("start\nframes 1");
    g.run("goto " + scene + "\nframes 1");
    if (!g.engine().exists<objAreaControl>()) g.run("create objAreaControl 0 0");
  }
  /// Empties a game scene, so the stick is tried there alone.
  void bare(const std::string& scene) {
    rt::SceneDecl* d = g.engine().sceneDecl(scene);
    ASSERT_NE(d, nullptr);
    d->layout.clear();
    d->layers.clear();
    d->onCreate = nullptr;
    d->followClass.clear();
  }
  objAreaControl& stick() { return *g.engine().first<objAreaControl>(); }
  /// Runs one frame with these touch events.
  void frame(std::initializer_list<rt::TouchEvent> touches) {
    rt::InputFrame in;
    in.touches = touches;
    g.engine().frame(in);
  }
  static rt::TouchEvent press(double x, double y, int touch = 0) {
    return {touch, rt::TouchEvent::Kind::Press, x, y};
  }
  static rt::TouchEvent move(double x, double y, int touch = 0) {
    return {touch, rt::TouchEvent::Kind::Move, x, y};
  }
  static rt::TouchEvent lift(int touch = 0) { return {touch, rt::TouchEvent::Kind::Release, 0, 0}; }

  Game g;
};

TEST_F(JoystickTest, AFingerGivesItsOffsetWithinTheReachAndTheReachBeyondIt) {
  struct Case {
    const char* what;
    double dx, dy;
    double x, y;
  };
  const double diagonal = 100 / std::sqrt(2.0);
  open();
  for (const Case& c : {
           Case{"on the centre", 0, 0, 0, 0},
           Case{"100 to the right", 100, 0, 55, 0},
           Case{"100 below", 0, 100, 0, 54},
           Case{"30 to the right", 30, 0, 30, 0},
           Case{"20 left and 25 below", -20, 25, -20, 25},
           Case{"100 up and right at 45 degrees", diagonal, -diagonal, 38.890872965260115,
                -38.18376618407357},
       }) {
    frame({press(kCx + c.dx, kCy + c.dy)});
    EXPECT_NEAR(stick().ControlMovimientoX, c.x, 1e-9) << c.what;
    EXPECT_NEAR(stick().ControlMovimientoY, c.y, 1e-9) << c.what;
    frame({lift()});
  }
}

TEST_F(JoystickTest, AFingerWithinTheReachGivesTheExactOffset) {
  struct Case {
    double dx, dy;
  };
  open();
  for (const Case& c : {Case{30, 0}, Case{-20, 25}, Case{12, -7}, Case{0, -54}, Case{-3, 17}}) {
    frame({press(kCx + c.dx, kCy + c.dy)});
    EXPECT_EQ(stick().ControlMovimientoX, c.dx) << c.dx << "," << c.dy;
    EXPECT_EQ(stick().ControlMovimientoY, c.dy) << c.dx << "," << c.dy;
    frame({lift()});
  }
}

TEST_F(JoystickTest, TheKnobIsDrawnOnTheBaseAtTheOffset) {
  open();
  frame({press(kCx + 30, kCy - 20)});
  std::vector<std::string> drawn;
  for (const rt::DrawItem& d : g.engine().drawList().overlay) {
    if (d.image == nullptr) continue;
    drawn.push_back(d.image->name + " " + std::to_string(int(d.x)) + " " + std::to_string(int(d.y)));
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"sprNArea 110 370", "sprNControl 140 350"}));
}

TEST_F(JoystickTest, TheActiveRegionIsTheLeftHalfBelowTheTopThirdBoundsIncluded) {
  struct Case {
    const char* what;
    double x, y;
    bool moves;
  };
  const double w = 900, h = 506;
  open();
  for (const Case& c : {
           Case{"on the middle line", w / 2, 400, true},
           Case{"just right of the middle", w / 2 + 0.5, 400, false},
           Case{"on the top third's edge", 100, h / 3, true},
           Case{"just above it", 100, h / 3 - 0.5, false},
           Case{"bottom left corner", 0, h, true},
       }) {
    frame({press(c.x, c.y)});
    bool moved = stick().ControlMovimientoX != 0 || stick().ControlMovimientoY != 0;
    EXPECT_EQ(moved, c.moves) << c.what;
    frame({lift()});
  }
}

TEST_F(JoystickTest, SlidingOutKeepsTheLastOffsetAndLiftingReturnsToTheCentre) {
  open();
  frame({press(kCx + 30, kCy + 10)});
  for (auto out : {move(700, 400), move(100, 50), move(899, 10)}) {
    frame({out});
    EXPECT_EQ(stick().ControlMovimientoX, 30.0);
    EXPECT_EQ(stick().ControlMovimientoY, 10.0);
  }
  frame({move(kCx - 10, kCy)});
  EXPECT_EQ(stick().ControlMovimientoX, -10.0);
  frame({lift()});
  EXPECT_EQ(stick().ControlMovimientoX, 0.0);
  EXPECT_EQ(stick().ControlMovimientoY, 0.0);
}

TEST_F(JoystickTest, AFingerStartingOnTheRightHalfDoesNotMoveIt) {
  open();
  frame({press(800, 400)});
  for (int i = 0; i < 5; ++i) frame({});
  EXPECT_EQ(stick().ControlMovimientoX, 0.0);
  EXPECT_EQ(stick().ControlMovimientoY, 0.0);
}

TEST_F(JoystickTest, OnlyTheFirstFingerSteers) {
  open();
  // The first finger rests on a button on the right; a second lands on the stick.
  frame({press(800, 400, 0)});
  frame({press(kCx + 30, kCy, 1)});
  EXPECT_EQ(stick().ControlMovimientoX, 0.0);
  frame({lift(0), lift(1)});

  // The first finger steers; a second taps a button on the right meanwhile.
  frame({press(kCx + 30, kCy, 0)});
  frame({press(800, 400, 1)});
  frame({lift(1)});
  EXPECT_EQ(stick().ControlMovimientoX, 30.0);
  frame({move(kCx, kCy + 20, 0)});
  EXPECT_EQ(stick().ControlMovimientoX, 0.0);
  EXPECT_EQ(stick().ControlMovimientoY, 20.0);
}

// A game controller's stick or d-pad steers as a finger would, all the way
// giving the full reach; a finger on the screen always wins over it.
TEST_F(JoystickTest, AControllerSteersTheStickButAFingerOnTheScreenWins) {
  open();
  struct Case {
    const char* what;
    rt::PadState pad;
    double x, y;
  };
  const double corner = 1 / std::sqrt(2.0);
  for (const Case& c : {
           Case{"at rest", {0, 0}, 0, 0},
           Case{"all the way right", {1, 0}, 55, 0},
           Case{"half way down", {0, 0.5}, 0, 27},
           Case{"the d-pad's corner: the reach, not beyond", {1, 1}, 55 * corner, 54 * corner},
           Case{"all the way up", {0, -1}, 0, -54},
       }) {
    SCOPED_TRACE(c.what);
    rt::InputFrame in;
    in.pad = c.pad;
    g.engine().frame(in);
    EXPECT_NEAR(stick().ControlMovimientoX, c.x, 1e-9);
    EXPECT_NEAR(stick().ControlMovimientoY, c.y, 1e-9);
  }
  rt::InputFrame touching;
  touching.pad = {1, 0};
  touching.touches = {press(kCx, kCy + 30)};
  g.engine().frame(touching);
  EXPECT_EQ(stick().ControlMovimientoX, 0) << "the finger, not the controller";
  EXPECT_EQ(stick().ControlMovimientoY, 30);
}

TEST_F(JoystickTest, TheCentreDependsOnTheScene) {
  struct Case {
    const char* scene;
    double x, y;
  };
  for (const Case& c :
       {Case{"rVilla", 105, 280}, Case{"rCarreras", 110, 360}, Case{kJoystickTestScene, 110, 370}}) {
    bare(c.scene);
    open(c.scene);
    EXPECT_EQ(stick().posicionControlX, c.x) << c.scene;
    EXPECT_EQ(stick().posicionControlY, c.y) << c.scene;
    // A finger 30 right of that centre pushes exactly 30.
    frame({press(c.x + 30, c.y)});
    EXPECT_EQ(stick().ControlMovimientoX, 30.0) << c.scene;
    frame({lift()});
  }
}

TEST(JoystickScript, AStickMadeByAScriptFollowsTheHeldFinger) {
  Game g;
  Lines out = g.lines(
      "start\nframes 1\ncreate objAreaControl 0 0\nhold 140 370\nframes 1\ndump instances objAreaControl\n"
      "move 800 300\nframes 1\ndump instances objAreaControl\nlift\nframes 1\ndump instances objAreaControl");
  ASSERT_EQ(out.size(), 3U);
  for (const auto& [line, knob] : {std::pair{0, "ControlMovimientoX=30 ControlMovimientoY=0"},
                                   std::pair{1, "ControlMovimientoX=30 ControlMovimientoY=0"},
                                   std::pair{2, "ControlMovimientoX=0 ControlMovimientoY=0"}}) {
    const std::string& l = out[static_cast<std::size_t>(line)];
    EXPECT_NE(l.find("posicionControlX=110 posicionControlY=370 " + std::string(knob)), std::string::npos)
        << l;
  }
}

}  // namespace
}  // namespace nevoria::test
