/*
 * Decides whether a scene asked for by name may open at start. openingScene loads the save into
 * the game state, then saveOpens tests the name against the fixed list, the two purchase flags and
 * the story progress, all read from that state.
 */
#include "frontend/opening_scene.hpp"

#include <algorithm>
#include <array>

#include "core/game_state.hpp"
#include "core/nevoria.hpp"
#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "frontend/scene_order.hpp"

namespace nevoria {

namespace {

constexpr std::array<std::string_view, 4> kAlwaysOpen = {"rInicio", "rTallerSanta", "rTienda",
                                                         frame::kXtremeScene};

// The story level a scene is (its place in the scene order), or 0.
int storyLevelOf(std::string_view scene) {
  // A name missing from the order gives n = 19, the array's size, which lies past the story levels
  // and so becomes 0.
  const auto* at = std::find(kSceneOrder.begin(), kSceneOrder.end(), scene);
  const int n = static_cast<int>(at - kSceneOrder.begin());
  return n >= kFirstStoryLevel && n <= kLastStoryLevel ? n : 0;
}

}  // namespace

bool saveOpens(const GameState& state, std::string_view scene) {
  if (std::find(kAlwaysOpen.begin(), kAlwaysOpen.end(), scene) != kAlwaysOpen.end()) return true;
  const bool allLevels = state.Niveles == 1;
  if (scene == "rNiveles") return allLevels;
  if (scene == frame::kCupHubScene) return state.SantaCup == 1;
  const int level = storyLevelOf(scene);
  // With progress 2, rGalletas (3) opens and rCarreras (4) does not. The test for 0 keeps out
  // scenes such as rSantaCup2, since 0 would pass the comparison.
  return level != 0 && (allLevels || level <= state.NivelModoHistoria + 1);
}

std::string openingScene(Nevoria& game, const std::string& asked) {
  if (asked.empty()) return asked;
  game.save().carga_configuracion();
  // A name that is no scene is the program's to report.
  if (game.engine().sceneIndex(asked) < 0 || saveOpens(game.state(), asked)) return asked;
  game.engine().log().line(asked + " is not open on this save: the title opens instead");
  return "";
}

}  // namespace nevoria
