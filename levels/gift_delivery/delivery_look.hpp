#pragma once
// What the gift delivery's objects share: its two scenes and the story
// level each one is, the background's flying speed, and the depths of its
// panels (the dimming screen at -1 with the message in front of it and the
// buttons in front of both).

#include <string_view>

#include "frontend/level_frame/frame_look.hpp"
#include "runtime/engine.hpp"

namespace nevoria::delivery {

struct DeliveryScene {
  std::string_view scene;
  int storyLevel;
  const char* background;
};

inline constexpr DeliveryScene kScenes[] = {
    {"rEntregarRegalos", 7, "bEntregarRegalos"},
    {"rEntregarRegalos2", 9, "bEntregarRegalos2"},
};

/// The story level of a delivery scene; 0 for any other scene.
inline int storyLevelOf(std::string_view scene) {
  for (const DeliveryScene& s : kScenes) {
    if (s.scene == scene) return s.storyLevel;
  }
  return 0;
}

/// The background scrolls this fast to the left while the sleigh flies.
inline constexpr double kFlyingScroll = -13;

/// Sets the scroll speed of the scene's background (its first layer).
inline void setBackgroundScroll(rt::Engine& e, double hspeed) {
  if (rt::Layer* l = e.background()) l->hspeed = hspeed;
}

inline constexpr double kDimDepth = -1;
inline constexpr double kPanelDepth = -2;
inline constexpr double kButtonDepth = -3;

inline constexpr frame::ImagePair kInstructions{"sprInstEntrega", "sprInstEntrega_en"};
inline constexpr frame::ImagePair kNoGiftsLeft{"sprNoRegalos", "sprNoRegalos_en"};

}  // namespace nevoria::delivery
