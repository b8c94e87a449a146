/*
 * Finds declared scenes by name and fills them in place; an unknown name is logged and comes back
 * as null, so callers must test the result.
 */
#include "levels/shared/level_scene.hpp"

#include <string>

#include "runtime/engine.hpp"

namespace nevoria::levels {

rt::Placement place(const char* cls, double x, double y) {
  return rt::Placement{cls, x, y, {}, {}};
}

rt::SceneDecl* levelScene(rt::Engine& engine, std::string_view name) {
  const std::string scene(name);
  rt::SceneDecl* s = engine.sceneDecl(scene);
  if (s == nullptr) engine.log().line("story levels: no scene " + scene + " to fill");
  return s;
}

// The layers are replaced, not added to, and an empty followClass keeps the view at its corner;
// fields not set here keep their values.
rt::SceneDecl* fixedScene(rt::Engine& engine, std::string_view name, const char* background) {
  rt::SceneDecl* s = levelScene(engine, name);
  if (s == nullptr) return nullptr;
  s->width = rt::kViewWidth;
  s->height = rt::kViewHeight;
  s->viewX = 0;
  s->viewY = 0;
  s->followClass.clear();
  s->layers = {rt::LayerDecl{background, background, 0}};
  s->onCreate = nullptr;
  return s;
}

}  // namespace nevoria::levels
