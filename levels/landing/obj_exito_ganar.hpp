#pragma once
// objExitoGanar: a success decoration of the story's final win, sparkling
// beside the panel until the scene ends.

#include "core/game_object.hpp"

namespace nevoria {

class objExitoGanar : public GameObject {
  NV_CLASS(objExitoGanar, GameObject)
 public:
  static constexpr const char* kImage = "sprExitoGanar";
  objExitoGanar() { setImage(kImage); }
};

}  // namespace nevoria
