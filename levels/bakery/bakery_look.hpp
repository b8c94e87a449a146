#pragma once
// The bakery's fixed places, depths and image pairs. The view is fixed at
// (0, 0), so the overlay and the world share their coordinates here.

#include "frontend/level_frame/frame_look.hpp"

namespace nevoria::bakery {

inline constexpr const char* kScene = "rGalletas";
inline constexpr int kStoryLevel = 3;
inline constexpr const char* kMusic = "sHorneaGalletas";

// The stations' buttons, drawn at half their size.
inline constexpr double kStationScale = 0.5;
inline constexpr double kMixX = 136, kMixY = 221;
inline constexpr double kBakeX = 60, kBakeY = 260;
inline constexpr double kDecorateX = 60, kDecorateY = 333;

// Depths: the instructions' dimming screen and OK button stand in front of
// everything; the end panels have theirs.
inline constexpr double kIntroDimDepth = -1000;
inline constexpr double kIntroOkDepth = -2000;
inline constexpr double kEndDimDepth = 0;
inline constexpr double kWinDepth = -8;
inline constexpr double kLoseDepth = -10;

// The notices.
inline constexpr frame::ImagePair kPreparing{"sprPreparando_es", "sprPreparando_en"};
inline constexpr frame::ImagePair kNoDough{"sprNo_masa_es", "sprNo_masa_en"};
inline constexpr frame::ImagePair kNotBaked{"sprNo_horneadas_es", "sprNo_horneadas_en"};
inline constexpr frame::ImagePair kNotDecorated{"sprNo_decorada_es", "sprNo_decoradas_en"};

}  // namespace nevoria::bakery
