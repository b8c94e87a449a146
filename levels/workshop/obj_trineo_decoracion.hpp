#pragma once
// objTrineoDecoracion: the sleigh parked in the workshop, a decoration the
// win panel takes away.

#include "core/game_object.hpp"

namespace nevoria {

class objTrineoDecoracion : public GameObject {
  NV_CLASS(objTrineoDecoracion, GameObject)
 public:
  static constexpr const char* kImage = "sprTrineoDecoracion";
  objTrineoDecoracion() { setImage(kImage); }
};

}  // namespace nevoria
