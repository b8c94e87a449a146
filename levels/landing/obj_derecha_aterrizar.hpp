#pragma once
// objDerechaAterrizar: the landing's Right button. A tap arms the next Down
// tap (`aterrizar` 1); more Right taps before it arm it no more than once.

#include "levels/landing/obj_boton_fijo.hpp"

namespace nevoria {

class objDerechaAterrizar : public objBotonFijo {
  NV_CLASS(objDerechaAterrizar, objBotonFijo)
 public:
  static constexpr const char* kImage = "sprRight";
  static constexpr double kRestFrame = 6;

  objDerechaAterrizar() : objBotonFijo(kImage, kRestFrame) {}
  void describe(rt::FieldSink& sink) const override;

  int aterrizar = 0;

 protected:
  void tapped() override;
};

}  // namespace nevoria
