#pragma once
// Probe: a test object whose hooks run whatever a test gives it and write
// what happened into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "runtime/engine.hpp"

namespace rt::test {

/// A second class, for class queries and declared collisions.
class Wall : public Instance {
  NV_CLASS(Wall, Instance)
 public:
  void onCreate() override { setImage("box32"); }
};

class Probe : public Instance {
  NV_CLASS(Probe, Instance)
 public:
  std::string tag;
  std::vector<std::string>* journal = nullptr;
  std::function<void(Probe&)> create, step;
  std::function<void(Probe&, int)> fire, press, release, keyPress, keyRelease;
  std::function<void(Probe&, Probe&)> hit;
  std::function<void(Probe&)> destroyed;
  int drawDepthMarks = 0;

  void note(const std::string& what) const {
    if (journal != nullptr) journal->push_back(tag + ":" + what);
  }
  void onCreate() override {
    setImage("box32");
    if (create) create(*this);
  }
  void onStep() override {
    note("step");
    if (step) step(*this);
  }
  void onTimer(int n) override {
    note("timer" + std::to_string(n));
    if (fire) fire(*this, n);
  }
  void onPress(int t) override {
    note("press");
    if (press) press(*this, t);
  }
  void onRelease(int t) override {
    note("release");
    if (release) release(*this, t);
  }
  void onKeyPress(int code) override {
    note("key" + std::to_string(code));
    if (keyPress) keyPress(*this, code);
  }
  void onKeyRelease(int code) override {
    note("keyup" + std::to_string(code));
    if (keyRelease) keyRelease(*this, code);
  }
  void onDestroy() override {
    note("destroy");
    if (destroyed) destroyed(*this);
  }
  /// Collision handlers a test declares with onCollision(&Probe::hitProbe).
  void hitProbe(Probe& other) {
    note("hit-" + other.tag);
    if (hit) hit(*this, other);
  }
  void hitWall(Wall& /*wall*/) { note("wall"); }
};

/// A subclass of Probe: class queries of Probe see it.
class SubProbe : public Probe {
  NV_CLASS(SubProbe, Probe)
};

}  // namespace rt::test
