#pragma once
// objRegresar: the back button of the menu scenes (the store, the level
// select, the cup hub). A tap stops every sound and clicks; in the cup hub
// it also takes the banner away; 3 frames later the title opens.

#include "core/game_object.hpp"

namespace nevoria {

class objRegresar : public GameObject {
  NV_CLASS(objRegresar, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
