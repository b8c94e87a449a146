#pragma once
// What the story levels' registrations share when they fill in their
// scenes: a plain layout placement, the scene a level fills (logged when the
// scene order lacks it), the fixed 900 × 506 screen seen whole, and where
// the tap-pause levels put their pause button.

#include <string_view>

#include "runtime/scene.hpp"

namespace rt {
class Engine;
}

namespace nevoria::levels {

/// Where the tap-pause levels put their pause button (overlay coordinates).
inline constexpr double kPauseButtonX = 45;
inline constexpr double kPauseButtonY = 45;

/// A layout placement of class `cls` at (x, y), nothing more.
rt::Placement place(const char* cls, double x, double y);

/// The scene a level fills, or null (logged) when the scene order lacks it.
rt::SceneDecl* levelScene(rt::Engine& engine, std::string_view name);

/// The scene `name` as a fixed 900 × 506 screen seen whole with one
/// background layer and no creation code; null (logged) when it is missing.
rt::SceneDecl* fixedScene(rt::Engine& engine, std::string_view name, const char* background);

}  // namespace nevoria::levels
