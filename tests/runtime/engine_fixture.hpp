/*
 * Builds an engine on fake services and lets a test step it by hand. Construction wires the
 * members into the engine, then registers three images. A test next registers its classes, opens a
 * scene with startScene, creates instances and calls frames with the input that press or release
 * makes. The fakes stay members, so a test can reach them between frames.
 */
#pragma once
// The smallest engine a rule needs: fake services, a manifest of test
// images, one or more scenes, frames stepped by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/engine.hpp"

namespace rt::test {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : log({}, nullptr), engine(services(), manifest) {
    addImage("box32", 32, 32, 16, 16);
    addImage("box10", 10, 10, 0, 0);
    addImage("anim4", 10, 10, 0, 0, 4, 0.5);
  }

  Services services() {
    Services s;
    s.clock = &clock;
    s.device = &device;
    s.ads = &ads;
    s.scores = &scores;
    s.audio = &audio;
    s.log = &log;
    s.random = &random;
    return s;
  }

  void addImage(const std::string& name, double w, double h, double ox, double oy, int frames = 1,
                double rate = 1) {
    ImageInfo i;
    i.name = name;
    i.width = w;
    i.height = h;
    i.originX = ox;
    i.originY = oy;
    i.frames = frames;
    i.rate = rate;
    manifest.add(i);
  }

  /// Declares a plain scene and opens it.
  void startScene(const std::string& name = "test", double w = kViewWidth, double h = kViewHeight) {
    SceneDecl s;
    s.name = name;
    s.width = w;
    s.height = h;
    engine.addScene(std::move(s));
    ASSERT_TRUE(engine.start(name));
  }

  // Only the first frame gets the input: frames(3, press(5, 5)) is one press and two empty frames.
  // With n at 0 the input is dropped.
  void frames(int n, const InputFrame& first = {}) {
    for (int i = 0; i < n; ++i) engine.frame(i == 0 ? first : InputFrame{});
  }

  static InputFrame press(double x, double y, int touch = 0) {
    InputFrame in;
    in.touches.push_back(TouchEvent{touch, TouchEvent::Kind::Press, x, y});
    return in;
  }
  static InputFrame release(double x, double y, int touch = 0) {
    InputFrame in;
    in.touches.push_back(TouchEvent{touch, TouchEvent::Kind::Release, x, y});
    return in;
  }

  FakeClock clock;
  Device device;
  FakeAds ads;
  HighScores scores;
  FakeAudio audio;
  Log log;
  Random random;
  Manifest manifest;
  // Declared last, so it is built after the members services() points to and destroyed before
  // them.
  Engine engine;
};

}  // namespace rt::test
