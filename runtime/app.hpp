#pragma once
// The game as the engine sees it: it registers its classes and scenes, makes
// the program-wide instances and lets the automation harness read and set
// its state. The runtime knows nothing more of it.

#include <string>

#include "runtime/input.hpp"

namespace rt {

class Engine;
class FieldSink;

class App {
 public:
  virtual ~App() = default;
  /// Runs once in `Engine::start`, before the first scene's layout: create
  /// the program-wide instances here.
  virtual void onProgramStart(Engine& /*engine*/) {}
  /// Runs at the start of every frame, before its service events, with the
  /// input the frame is about to take; may replace it (a recorded run
  /// being watched plays its own input).
  virtual void onFrameStart(InputFrame& /*input*/) {}
  /// Runs before a frame when another copy of the program (a second tab)
  /// changed the files of the store since the last frame.
  virtual void onStoreChanged(Engine& /*engine*/) {}
  /// Describes the game-wide state, field by field (`dump state`).
  virtual void describeState(FieldSink& /*sink*/) const {}
  /// Sets one game-wide field in memory (`state FIELD VALUE`); false when
  /// there is no such field or the value does not fit it.
  virtual bool setStateField(const std::string& /*field*/, const std::string& /*value*/) { return false; }
};

}  // namespace rt
