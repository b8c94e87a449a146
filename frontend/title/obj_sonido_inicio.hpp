#pragma once
// objSonidoInicio: the title music, started looping when it is made while
// sound is on. The race turbo and the Xtreme run make and remove it too.

#include "core/game_object.hpp"

namespace nevoria {

class objSonidoInicio : public GameObject {
  NV_CLASS(objSonidoInicio, GameObject)
 public:
  static constexpr const char* kMusic = "soundInicio";
  void onCreate() override { playSound(kMusic, true); }
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
