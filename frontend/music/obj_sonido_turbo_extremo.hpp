#pragma once
// objSonidoTurboExtremo: the Xtreme run's turbo music, started 3 seconds
// into its track. Removing it stops that track only.

#include "frontend/music/obj_musica.hpp"

namespace nevoria {

class objSonidoTurboExtremo : public objMusica {
  NV_CLASS(objSonidoTurboExtremo, objMusica)
 public:
  static constexpr const char* kTrack = "sCancionTurbo";
  static constexpr double kStartSeconds = 3;
  objSonidoTurboExtremo() : objMusica(kTrack, kStartSeconds) {}
  void onDestroy() override { stopSound(kTrack); }
};

}  // namespace nevoria
