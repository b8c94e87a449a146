#pragma once
// objTiempoAterrizar: the landing's clock, 15 steps of 15 frames (the time
// is up 211 frames after the OK). When it is up the level is lost: the
// time-up message with a retry button only, and an interstitial advert.
// Once the sleigh has crashed the crash panel ends the level instead, so
// the two panels never both go up.

#include <string>

#include "levels/take_off/obj_reloj_pasos.hpp"

namespace nevoria {

class objTiempoAterrizar : public objRelojPasos {
  NV_CLASS(objTiempoAterrizar, objRelojPasos)
 public:
  static constexpr double kSteps = 15;
  static constexpr const char* kElfWalking = "sprDuendeCminando";
  static constexpr double kElfAnimation = 1;
  // The time-up panel, from the view's corner.
  static constexpr double kPanelX = 480, kPanelY = 160;
  static constexpr double kRetryX = 450, kRetryY = 250;

  objTiempoAterrizar() : objRelojPasos(kSteps) {}
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

 protected:
  void timeUp() override;

 private:
  std::string seacabo;
};

}  // namespace nevoria
