#pragma once
// objSaco: the sack, made when play starts. It is solid: Santa, who walks
// 11 pixels a frame and may overlap it by up to 11 at first contact, is put
// back where he stood before his contact rule runs, and then steps back 7
// pixels; so each approach counts once. A tap on it (only while play runs
// and Santa is active) sends Santa to it.

#include "core/game_object.hpp"

namespace nevoria {

class objSaco : public GameObject {
  NV_CLASS(objSaco, GameObject)
 public:
  static constexpr const char* kImage = "sprSaco";
  objSaco() {
    setImage(kImage);
    setSolid(true);
  }
  void onPress(int touch) override;
};

}  // namespace nevoria
