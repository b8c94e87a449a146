#pragma once
// objDestruyeRegalos: the chute at the belt's far end. No behaviour of its
// own: the gifts that touch it remove their whole kind.

#include "core/game_object.hpp"

namespace nevoria {

class objDestruyeRegalos : public GameObject {
  NV_CLASS(objDestruyeRegalos, GameObject)
 public:
  static constexpr const char* kImage = "sprFinBanda";
  objDestruyeRegalos() { setImage(kImage); }
};

}  // namespace nevoria
