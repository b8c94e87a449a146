#include "core/nevoria.hpp"

#include "core/registration.hpp"
#include "frontend/scene_order.hpp"

namespace nevoria {

Nevoria::Nevoria(rt::Engine& engine) : engine_(engine) {
  engine.setApp(this);
  // GameState.LANGUAGE comes from the save file, or from the device's
  // language at the first start: the loader reads it when the title opens.
  declareScenes(engine);
  registerCore(*this);
  registerFrontend(*this);
  registerStore(*this);
  registerLevels(*this);
  registerRacing(*this);
  registerXtreme(*this);
}

void Nevoria::onProgramStart(rt::Engine& engine) {
  for (auto& step : startSteps_) step(engine);
}

std::unique_ptr<rt::App> makeNevoria(rt::Engine& engine) { return std::make_unique<Nevoria>(engine); }

}  // namespace nevoria
