#pragma once
// objInfoAutor: the title's one-line credit, in black, at its position, in
// the language shown at the moment.

#include "core/game_object.hpp"

namespace nevoria {

class objInfoAutor : public GameObject {
  NV_CLASS(objInfoAutor, GameObject)
 public:
  // Short, so that it ends well left of the story button.
  static constexpr const char* kCreditEs = "Nevoria \xC2\xA9 2026 \xC2\xB7 Equipo Nevoria";
  static constexpr const char* kCreditEn = "Nevoria \xC2\xA9 2026 \xC2\xB7 The Nevoria team";
  void onDraw(rt::Painter& p) const override;
};

}  // namespace nevoria
