#pragma once
// The scene order: the fixed sequence of scenes that the next-scene step
// follows and that story progress indexes (the title is 0, story level N is
// scene N).

#include <array>
#include <string_view>

namespace rt {
class Engine;
}

namespace nevoria {

inline constexpr std::array<std::string_view, 19> kSceneOrder = {
    "rInicio",          "rTallerSanta", "rCorreo",    "rGalletas",  "rCarreras",         "rVilla",
    "rDespegar",        "rEntregarRegalos", "rCasa", "rEntregarRegalos2", "rAterrizar", "rCopaSanta",
    "rSantaCup2",       "rSantaCup3",   "rSantaCup4", "rTrineoExtremo", "rTienda",        "rNiveles",
    "rMarcadorExtremo",
};

/// Declares every scene, in order, each with a stand-in that shows its name
/// until its subsystem fills the scene in (`Engine::sceneDecl`).
void declareScenes(rt::Engine& engine);

}  // namespace nevoria
