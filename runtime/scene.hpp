#pragma once
// A scene declaration: size, view, background layers and layout. The scene
// order (name -> number) is the order in which scenes are added.

#include <functional>
#include <string>
#include <vector>

#include "runtime/types.hpp"

namespace rt {

class Engine;
class Instance;

struct LayerDecl {
  std::string name;   // how the game finds the layer
  std::string image;  // tiled across the scene
  double hspeed = 0;  // scroll speed, pixels per frame
};

struct Placement {
  std::string className;
  double x = 0;
  double y = 0;
  /// Optional: how a starter finds this instance (`Engine::named`).
  std::string name;
  /// Optional: runs right after the instance's creation step.
  std::function<void(Instance&)> setup;
};

struct SceneDecl {
  std::string name;
  double width = kViewWidth;
  double height = kViewHeight;
  /// The view's top-left corner when the scene opens.
  double viewX = 0;
  double viewY = 0;
  /// When set, the view follows the first active instance of this class,
  /// keeping it `borderX` / `borderY` inside the view's edges, clamped to the scene.
  std::string followClass;
  double borderX = 0;
  double borderY = 0;
  std::vector<LayerDecl> layers;
  std::vector<Placement> layout;
  /// Runs after the layout's instances are created.
  std::function<void(Engine&)> onCreate;
};

}  // namespace rt
