/*
 * Looks a scene's name up in a short constant table and returns a reference to one of two static
 * lane sets; a name the table lacks gets the screen set, so a caller always has lanes.
 */
#include "racing/snowball_lanes.hpp"

namespace nevoria::race {

namespace {

constexpr SnowballLanes kTrack{{{{3000, 215}, {3000, 300}, {3000, 330}}}, 30, 0.7};
constexpr SnowballLanes kScreen{{{{900, 60}, {900, 180}, {900, 300}}}, 40, 0};

struct SceneLanes {
  std::string_view scene;
  const SnowballLanes* lanes;
};

constexpr SceneLanes kScenes[] = {
    {"rCarreras", &kTrack},  {"rSantaCup2", &kTrack}, {"rSantaCup3", &kTrack},
    {"rSantaCup4", &kTrack}, {"rCorreo", &kTrack},
};

}  // namespace

const SnowballLanes& snowballLanes(std::string_view scene) {
  for (const SceneLanes& s : kScenes) {
    if (s.scene == scene) return *s.lanes;
  }
  return kScreen;
}

}  // namespace nevoria::race
