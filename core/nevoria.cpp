/*
 * Registers the game with its engine, runs the start steps in the order added, and each frame
 * serves runs before the cloud.
 */
#include "core/nevoria.hpp"

namespace nevoria {

Nevoria::Nevoria(rt::Engine& engine) : engine_(engine) {
  engine.setApp(this);
}

void Nevoria::onProgramStart(rt::Engine& engine) {
  for (auto& step : startSteps_) step(engine);
}

void Nevoria::onFrameStart(rt::InputFrame& input) {
  runs_.frameStart(input);
  cloud_.frame();
}

}  // namespace nevoria
