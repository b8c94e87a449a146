#pragma once
// Where the race's objects are: the story race rCarreras, the three cup
// races and the cup hub, and what differs between them. The names of the
// scenes and of the race background come from the level frame, which has
// its own rules for the same scenes.

#include "frontend/level_frame/frame_look.hpp"
#include "runtime/engine.hpp"

namespace nevoria::race {

inline constexpr const char* kStoryScene = frame::kRaceScene;
inline constexpr const char* kCupHubScene = frame::kCupHubScene;
inline constexpr const char* kLastCupScene = "rSantaCup4";
inline constexpr const char* kXtremeScene = frame::kXtremeScene;
/// The story level the race is.
inline constexpr int kStoryLevel = 4;

/// The race background and its scroll while racing.
inline constexpr const char* kLayer = frame::kRaceLayer;
inline constexpr double kLayerSpeed = frame::kRaceLayerSpeed;

/// Sets the scroll of the race background, when the scene has it.
void setBackgroundSpeed(rt::Engine& e, double hspeed);

/// The top-left corner of the view, from which the end panels are placed.
struct ViewCorner {
  double x;
  double y;
};
[[nodiscard]] ViewCorner viewCorner(const rt::Engine& e);

}  // namespace nevoria::race
