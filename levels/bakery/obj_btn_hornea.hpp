#pragma once
// objBtnHornea: the bake station. It needs dough in stock (else the "no
// dough" notice); timer 0 fires every half second and the countdown starts
// at 3 for the level's first bake and at 2 after each bake, so the first
// bake takes 2 seconds and every later one 1.5. At the end one dough
// becomes a baked cookie. Its animation objHorneando stays until the level
// ends.

#include "levels/bakery/obj_estacion.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objBtnHornea : public objEstacion {
  NV_CLASS(objBtnHornea, objEstacion)
 public:
  static constexpr Recipe kRecipe{.countdownName = "tiempoHorno",
                                  .start = 3,
                                  .reset = 2,
                                  .step = rt::kFramesPerSecond / 2.0,
                                  .images = {"sprBake_es", "sprBake_en"},
                                  .sound = "soundHorno",
                                  .soundDelay = 1,
                                  .soundFrom = 4};
  static constexpr double kAnimationX = 630, kAnimationY = 400;
  objBtnHornea() : objEstacion(kRecipe) {}

 protected:
  bool stockReady(objOrdenes& orders) override;
  void startAnimation() override;
  void finish(objOrdenes& orders) override;
};

}  // namespace nevoria
