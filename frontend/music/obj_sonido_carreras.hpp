#pragma once
// objSonidoCarreras: the race music, chosen by the scene it is made in: the
// store song in the second cup race, the cup song in the last, the race
// song anywhere else. Removing it (the turbo does) stops every sound.

#include "frontend/music/obj_musica.hpp"

namespace nevoria {

class objSonidoCarreras : public objMusica {
  NV_CLASS(objSonidoCarreras, objMusica)
 public:
  static constexpr const char* kRaceTrack = "sCarreras";
  objSonidoCarreras() : objMusica(kRaceTrack) {}
  void onDestroy() override { stopAllSounds(); }

 protected:
  [[nodiscard]] std::string track() const override;
};

}  // namespace nevoria
