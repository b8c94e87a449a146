#pragma once
// objConversacionSanta: the talk with Santa, opened by the elf's first
// touch. It freezes the elf in place (its flags) and the traffic, loads the
// first letters, dims the town and draws Santa's words on the screen; its
// OK button, beside the elf, closes it and starts the clock. The dimming
// screen stays on the view, which may still follow the elf as Santa pushes
// it away.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objConversacionSanta : public GameObject {
  NV_CLASS(objConversacionSanta, GameObject)
 public:
  static constexpr double kDepth = -2;
  static constexpr double kOkDx = 290, kOkY = 270;
  static constexpr double kTalkX = 440, kTalkY = 160;

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;

 private:
  std::string image_;
};

}  // namespace nevoria
