#pragma once
// objSantaAccidenteCartas: Santa by the post office, waiting with the
// letters. Until the elf has talked to him a red line over his head asks
// the player to come and speak with him, and while he is off the screen an
// arrow with his face at the screen's edge, at his height, shows the way.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objSantaAccidenteCartas : public GameObject {
  NV_CLASS(objSantaAccidenteCartas, GameObject)
 public:
  static constexpr const char* kImage = "sprSantaCorreo";
  static constexpr const char* kFont = "fWinter";
  static constexpr double kTextDx = -30, kTextY = 195;
  /// The way to him: frame 0 points left, frame 1 right; its middle stands
  /// this far inside the screen's edge.
  static constexpr const char* kPointer = "sprFlechaSanta";
  static constexpr double kPointerInset = 48;

  objSantaAccidenteCartas() { setImage(kImage); }
  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  std::string text;

 private:
  /// Until the talk: the elf has not yet spoken with him.
  [[nodiscard]] bool waiting() const;
};

}  // namespace nevoria
