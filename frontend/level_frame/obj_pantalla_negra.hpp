#pragma once
// objPantallaNegra: the dimming screen behind a level's message panels. It
// draws its own image in the world at its position; creators put it at the
// view's top-left corner and give it its depth.

#include "core/game_object.hpp"

namespace nevoria {

class objPantallaNegra : public GameObject {
  NV_CLASS(objPantallaNegra, GameObject)
 public:
  static constexpr const char* kImage = "sprPantallaNegra";
  objPantallaNegra() { setImage(kImage); }
};

}  // namespace nevoria
