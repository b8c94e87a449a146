#include "game/compose.hpp"

#include "core/nevoria.hpp"
#include "core/register.hpp"
#include "frontend/register.hpp"
#include "frontend/scene_order.hpp"
#include "levels/register.hpp"
#include "racing/register.hpp"
#include "store/register.hpp"
#include "xtreme/register.hpp"

namespace nevoria {

// The scenes come first, each with a stand-in layout, so the scene order is
// fixed before any subsystem fills its scenes in. The language comes from
// the save file, or from the device's at the first start: the loader reads
// it when the title opens.
std::unique_ptr<rt::App> makeNevoria(rt::Engine& engine) {
  auto game = std::make_unique<Nevoria>(engine);
  declareScenes(engine);
  registerCore(*game);
  registerFrontend(*game);
  registerStore(*game);
  registerLevels(*game);
  registerRacing(*game);
  registerXtreme(*game);
  return game;
}

}  // namespace nevoria
