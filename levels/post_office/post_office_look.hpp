#pragma once
// What the post office's objects share: the scene, its places in the town
// and the depths of its messages.

#include "frontend/level_frame/frame_look.hpp"

namespace nevoria::post {

inline constexpr const char* kScene = "rCorreo";
inline constexpr int kStoryLevel = 2;

/// The town is wider than the screen; the view follows the elf.
inline constexpr double kTownWidth = 2040;
/// The view when the scene opens: the instructions, their OK and the elf's
/// start all show (the dimming screen stands at this corner).
inline constexpr double kStartViewX = 1105;
/// The view keeps the elf this far inside its left and right edges.
inline constexpr double kFollowBorder = 300;

inline constexpr double kElfStartX = 1811, kElfStartY = 285;
inline constexpr double kSantaX = 598, kSantaY = 256;
inline constexpr double kCharacterScale = 0.5;

/// Messages dim the town behind them; their OK buttons stand in front.
inline constexpr double kDimDepth = -1000;
inline constexpr double kOkDepth = -2000;

inline constexpr frame::ImagePair kInstructions{"sprInstCorreo", "sprInstCorreo_en"};
inline constexpr frame::ImagePair kTalk{"sprConversacion_es", "sprConversacion_en"};
inline constexpr frame::ImagePair kBackForMore{"sprVePorMas_es", "sprVePorMas_en"};
inline constexpr frame::ImagePair kTakeToWorkshop{"sprLlevaCartas_es", "sprLlevaCartas_en"};

}  // namespace nevoria::post
