#pragma once
// objBtnMezclaHarina: the mix station. It needs nothing; a job takes 2
// seconds (its countdown starts at 1, timer 0 every second) and adds one
// dough to the stock. Its animation objMezclando stays until the level ends.

#include "levels/bakery/obj_estacion.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objBtnMezclaHarina : public objEstacion {
  NV_CLASS(objBtnMezclaHarina, objEstacion)
 public:
  static constexpr Recipe kRecipe{.countdownName = "tiempoMezcla",
                                  .start = 1,
                                  .reset = 1,
                                  .step = rt::kFramesPerSecond,
                                  .images = {"sprMake_dought_es", "sprMake_dought_en"},
                                  .sound = "soundMezclandoMasa",
                                  .soundDelay = 1,
                                  .soundFrom = 2.3};
  static constexpr double kAnimationX = 765, kAnimationY = 380;
  objBtnMezclaHarina() : objEstacion(kRecipe) {}

 protected:
  void startAnimation() override;
  void finish(objOrdenes& orders) override;
};

}  // namespace nevoria
