#pragma once
// objSiguiente: the next button of a win panel. A tap stops every sound,
// clicks, takes the banner away and, 3 frames later, opens the next scene
// of the scene order.

#include "core/game_object.hpp"

namespace nevoria {

class objSiguiente : public GameObject {
  NV_CLASS(objSiguiente, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
