#pragma once
// Stands in a scene whose content is not built yet: shows the scene's name.

#include "core/game_object.hpp"

namespace nevoria {

class objEscenaPendiente : public GameObject {
  NV_CLASS(objEscenaPendiente, GameObject)
 public:
  void onDraw(rt::Painter& p) const override;
};

}  // namespace nevoria
