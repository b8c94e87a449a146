#pragma once
// objTiempoDespegar: the take-off's clock, 20 steps of 15 frames (the time
// is up 286 frames after the OK). When it is up the level is lost: the
// time-up message with a retry button.

#include <string>

#include "levels/take_off/obj_reloj_pasos.hpp"

namespace nevoria {

class objTiempoDespegar : public objRelojPasos {
  NV_CLASS(objTiempoDespegar, objRelojPasos)
 public:
  static constexpr double kSteps = 20;
  static constexpr double kRetryX = 425, kRetryY = 250;

  objTiempoDespegar() : objRelojPasos(kSteps) {}
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

 protected:
  void timeUp() override;

 private:
  std::string seacabotiempo;
};

}  // namespace nevoria
