#pragma once
// objTiraRegalos: a gift dropped from the sleigh's sack. Its dropper sets
// it falling; on the first house it meets it is delivered: the house's own
// shout, a success mark above it, one more in GameState.score, and the
// gift is gone. A gift that misses every house meets the ground (the
// bottom limit), which removes it.

#include "core/game_object.hpp"

namespace nevoria {

class objCasaBase;

class objTiraRegalos : public GameObject {
  NV_CLASS(objTiraRegalos, GameObject)
 public:
  static constexpr const char* kImage = "sprTiraRegalo";
  static constexpr double kMarkDy = -50;

  objTiraRegalos();

 private:
  void touchHouse(objCasaBase& house);
};

}  // namespace nevoria
