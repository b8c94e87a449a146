#include "frontend/scene_order.hpp"

#include <string>

#include "frontend/obj_escena_pendiente.hpp"
#include "runtime/engine.hpp"

namespace nevoria {

void declareScenes(rt::Engine& engine) {
  engine.classes().add<objEscenaPendiente>();
  for (std::string_view name : kSceneOrder) {
    rt::SceneDecl scene;
    scene.name = std::string(name);
    // Scenes whose content is not built yet show their name only.
    scene.layout.push_back(rt::Placement{"objEscenaPendiente", 450, 253, {}, {}});
    engine.addScene(std::move(scene));
  }
}

}  // namespace nevoria
