#pragma once
// obEntendido4: the OK button of cookie night's instructions. Its tap
// clicks, removes every message panel, itself and the dimming screen, and
// makes Santa and the clock at the fireplace.

#include "core/game_object.hpp"

namespace nevoria {

class obEntendido4 : public GameObject {
  NV_CLASS(obEntendido4, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
