#pragma once
// objSantaDesactivado: the still figure that stands in Santa's place while a
// message is up (Santa himself is frozen, so not drawn). It wears Santa's
// suit and shows its front pose; its creator places and scales it. The
// message's OK button removes every one of them.

#include "core/game_object.hpp"
#include "levels/shared/suit_images.hpp"

namespace nevoria {

class objSantaDesactivado : public GameObject {
  NV_CLASS(objSantaDesactivado, GameObject)
 public:
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

 private:
  SuitImages suit_;
};

}  // namespace nevoria
