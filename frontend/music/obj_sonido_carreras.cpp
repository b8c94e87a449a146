/*
 * Looks up the running scene's name in a small table to choose the race music; a scene without a
 * row there falls through to kRaceTrack.
 */
#include "frontend/music/obj_sonido_carreras.hpp"

#include <string_view>

namespace nevoria {

namespace {
struct SceneTrack {
  std::string_view scene;
  const char* track;
};
constexpr SceneTrack kSceneTracks[] = {
    {"rSantaCup3", "sCancionTienda"},
    {"rSantaCup4", "sCancionCopaSanta"},
};
}  // namespace

std::string objSonidoCarreras::track() const {
  for (const SceneTrack& st : kSceneTracks) {
    if (st.scene == engine().scene().name) return st.track;
  }
  return kRaceTrack;
}

}  // namespace nevoria
