#pragma once
// What the level frame's objects share: the depths of the pause menu (drawn
// on the overlay, in front of any level's own overlay drawing) and the
// Spanish / English image pairs of the buttons.

#include <algorithm>
#include <iterator>

#include "runtime/engine.hpp"

namespace nevoria::frame {

/// The pause backdrop covers the screen...
inline constexpr double kPauseBackdropDepth = -10000;
/// ...the pause title, its buttons and ornaments stand on it...
inline constexpr double kPausePartsDepth = -10010;
/// ...and the pause buttons themselves stay visible in front of it all.
inline constexpr double kPauseButtonDepth = -10020;

struct ImagePair {
  const char* spanish;
  const char* english;
};

inline constexpr ImagePair kRetryImages{"sprReiniciar", "sprReiniciar_en"};
inline constexpr ImagePair kNextImages{"sprSiguiente", "sprSiguiente_en"};
inline constexpr ImagePair kExitImages{"sprSalir", "sprSalir_en"};
inline constexpr ImagePair kOkImages{"sprOkButton", "sprOkButton_en"};
inline constexpr ImagePair kPauseTitleImages{"sprPausa", "sprPausa_en"};
inline constexpr ImagePair kBackImages{"sprBtnRegresar", "sprBtnGoBack"};
inline constexpr ImagePair kStoreImages{"sprBtnTienda", "sprBtnStore"};

// Scenes whose frame objects behave in their own way.
inline constexpr const char* kTitleScene = "rInicio";
inline constexpr const char* kRaceScene = "rCarreras";
inline constexpr const char* kVillageScene = "rVilla";
inline constexpr const char* kXtremeScene = "rTrineoExtremo";
inline constexpr const char* kCupHubScene = "rCopaSanta";
inline constexpr const char* kCupRaceScenes[] = {"rSantaCup2", "rSantaCup3", "rSantaCup4"};

/// Whether the scene is one of the three cup races.
[[nodiscard]] inline bool inCupRace(const rt::Engine& e) {
  return std::any_of(std::begin(kCupRaceScenes), std::end(kCupRaceScenes),
                     [&e](const char* scene) { return e.inScene(scene); });
}

// The background layers the pause stops and restores.
inline constexpr const char* kRaceLayer = "C_Background";
inline constexpr const char* kXtremeLayer = "b_extremo";
/// The race's background scrolls at this speed while racing.
inline constexpr double kRaceLayerSpeed = -4;

}  // namespace nevoria::frame
