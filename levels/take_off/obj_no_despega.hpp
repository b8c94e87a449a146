#pragma once
// objNoDespega: the take-off's failure zone, an invisible zone placed by the
// scene where a sleigh that has not lifted off ends up. The sleigh's first
// touch loses the level: the not-lifted-off message with a retry button.

#include <string>

#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

class objDespegarTrineo;

class objNoDespega : public objZonaInvisible {
  NV_CLASS(objNoDespega, objZonaInvisible)
 public:
  static constexpr const char* kMessageEs = "sprNoDespego";
  static constexpr const char* kMessageEn = "sprNoDespego_en";
  static constexpr double kRetryX = 450, kRetryY = 250;

  objNoDespega();
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

 private:
  void touchSleigh(objDespegarTrineo& sleigh);
  std::string noelevado;
};

}  // namespace nevoria
