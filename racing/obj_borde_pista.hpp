#pragma once
// objBordePista: a snow bank, the race scenes' repulsion object. It does
// nothing itself; a racer that touches it is pushed away across the track
// (1.25 px per frame the player's sleigh, 1.5 the elves), never along it.
// The race scenes lay them in rows along both edges of the track, and a
// short ridge between the starting lanes (race_track.hpp). They lie flat
// on the snow, under the racers and under the dimming screens of the
// instructions and of the end.

#include "core/game_object.hpp"

namespace nevoria {

class objBordePista : public GameObject {
  NV_CLASS(objBordePista, GameObject)
 public:
  static constexpr const char* kImage = "sprBordePista";
  static constexpr double kDepth = 0;
  objBordePista() {
    setImage(kImage);
    setDepth(kDepth);
  }
};

}  // namespace nevoria
