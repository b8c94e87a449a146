#pragma once
// objEntendidoInicio: the OK button of the workshop's instructions. Its tap
// clicks, takes the dimming screen away, makes the play objects (the gift
// spawner, the clock, the packed-gift label and the sack), and removes the
// instructions panel and itself.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidoInicio : public GameObject {
  NV_CLASS(objEntendidoInicio, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
