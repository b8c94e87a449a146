#include "frontend/joystick/obj_area_control.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/det_math.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

struct SceneCentre {
  std::string_view scene;
  objAreaControl::Centre centre;
};

// Scenes whose stick stands elsewhere than the usual lower-left corner.
constexpr std::array kCentres = {
    SceneCentre{"rVilla", {105, 280}},
    SceneCentre{"rCarreras", {110, 360}},
};
constexpr objAreaControl::Centre kUsualCentre{110, 370};

// One axis of the knob: the offset itself while the finger is within the
// reach (so a finger 30 to the right gives exactly 30), otherwise the
// offset scaled down along the vector's own direction.
double clampAxis(double offset, double distance, double reach) {
  return distance <= reach ? offset : offset * reach / distance;
}

}  // namespace

objAreaControl::Centre objAreaControl::centreFor(std::string_view scene) {
  for (const SceneCentre& c : kCentres) {
    if (c.scene == scene) return c.centre;
  }
  return kUsualCentre;
}

void objAreaControl::hideAll(rt::Engine& engine) {
  for (objAreaControl* stick : engine.all<objAreaControl>()) stick->setVisible(false);
}

void objAreaControl::onCreate() {
  setDepth(kDepth);
  setSteering(true);
  Centre c = centreFor(engine().scene().name);
  posicionControlX = c.x;
  posicionControlY = c.y;
}

bool objAreaControl::inRegion(double x, double y) const {
  return x <= engine().overlayWidth() / 2 && y >= engine().overlayHeight() / 3;
}

void objAreaControl::onStep() {
  rt::TouchState finger = engine().touch(kTouch);
  if (!finger.down) {
    // No finger: a controller's stick or d-pad, never fighting a touch.
    const rt::PadState pad = engine().pad();
    const double push = std::max(1.0, rt::math::length(pad.x, pad.y));
    ControlMovimientoX = pad.x / push * kReachX;
    ControlMovimientoY = pad.y / push * kReachY;
    return;
  }
  if (!inRegion(finger.x, finger.y)) return;  // the knob keeps its last place
  double dx = finger.x - posicionControlX;
  double dy = finger.y - posicionControlY;
  double distance = rt::math::length(dx, dy);
  ControlMovimientoX = clampAxis(dx, distance, kReachX);
  ControlMovimientoY = clampAxis(dy, distance, kReachY);
}

void objAreaControl::onDrawOverlay(rt::Painter& p) const {
  p.image(kBaseImage, 0, posicionControlX, posicionControlY);
  p.image(kKnobImage, 0, posicionControlX + ControlMovimientoX, posicionControlY + ControlMovimientoY);
}

void objAreaControl::describe(rt::FieldSink& sink) const {
  sink.number("posicionControlX", posicionControlX);
  sink.number("posicionControlY", posicionControlY);
  sink.number("ControlMovimientoX", ControlMovimientoX);
  sink.number("ControlMovimientoY", ControlMovimientoY);
}

}  // namespace nevoria
