#pragma once
// objSantaAccidenteCartas: Santa by the post office, waiting with the
// letters. Until the elf has talked to him a red line over his head asks
// the player to come and speak with him.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objSantaAccidenteCartas : public GameObject {
  NV_CLASS(objSantaAccidenteCartas, GameObject)
 public:
  static constexpr const char* kImage = "sprSantaCorreo";
  static constexpr const char* kFont = "fWinter";
  static constexpr double kTextDx = -30, kTextY = 195;

  objSantaAccidenteCartas() { setImage(kImage); }
  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  std::string text;
};

}  // namespace nevoria
