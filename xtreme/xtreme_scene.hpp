#pragma once
// What the Xtreme run's objects share: the scene and its background layer
// (named by the level frame, whose pause stops and restores the same layer).

#include "frontend/level_frame/frame_look.hpp"
#include "runtime/engine.hpp"

namespace nevoria::xtreme {

inline constexpr const char* kScene = frame::kXtremeScene;
inline constexpr const char* kLayer = frame::kXtremeLayer;

/// Sets the scroll speed of the run's background, when the scene has it.
inline void setRunScroll(rt::Engine& e, double hspeed) {
  if (rt::Layer* l = e.layer(kLayer)) l->hspeed = hspeed;
}

}  // namespace nevoria::xtreme
