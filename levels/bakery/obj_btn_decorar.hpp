#pragma once
// objBtnDecorar: the decorate station. It needs a baked cookie in stock
// (else the "not baked" notice); a job takes 1 second (countdown from 1,
// timer 0 every half second) and turns a baked cookie into a decorated one.
// Its sound comes a second after the start; its animation objDecorando
// removes itself after a second.

#include "levels/bakery/obj_estacion.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objBtnDecorar : public objEstacion {
  NV_CLASS(objBtnDecorar, objEstacion)
 public:
  static constexpr Recipe kRecipe{.countdownName = "tiempoDecoracion",
                                  .start = 1,
                                  .reset = 1,
                                  .step = rt::kFramesPerSecond / 2.0,
                                  .images = {"sprDecorate_es", "sprDecorate_en"},
                                  .sound = "soundDecorar",
                                  .soundDelay = rt::kFramesPerSecond,
                                  .soundFrom = 0};
  static constexpr double kAnimationX = 500, kAnimationY = 400;
  objBtnDecorar() : objEstacion(kRecipe) {}

 protected:
  bool stockReady(objOrdenes& orders) override;
  void startAnimation() override;
  void finish(objOrdenes& orders) override;
};

}  // namespace nevoria
