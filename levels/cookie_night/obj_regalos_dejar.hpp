#pragma once
// objRegalosDejar: the gifts Santa leaves under the tree; an image only.

#include "core/game_object.hpp"

namespace nevoria {

class objRegalosDejar : public GameObject {
  NV_CLASS(objRegalosDejar, GameObject)
 public:
  static constexpr const char* kImage = "sprRegalosDejar";
  objRegalosDejar() { setImage(kImage); }
};

}  // namespace nevoria
