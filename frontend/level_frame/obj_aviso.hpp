#pragma once
// The message panels of a level, with no behaviour of their own: the
// creator gives them their image (the level's instructions, win or lose
// message for the language) and depth. objAviso is the panel of the intro
// and the end; objAvisoDentroJuego a hint shown while the level runs. The
// two are separate kinds, so each OK button removes only its own.

#include "core/game_object.hpp"

namespace nevoria {

class objAviso : public GameObject {
  NV_CLASS(objAviso, GameObject)
};

class objAvisoDentroJuego : public GameObject {
  NV_CLASS(objAvisoDentroJuego, GameObject)
};

}  // namespace nevoria
