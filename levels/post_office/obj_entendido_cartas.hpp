#pragma once
// objEntendidoCartas: the post office's OK button, used twice. With
// `inicio` 1 it closes the instructions and starts the play (the clock
// waits for the talk with Santa); with `inicio` 0 it closes that talk and
// starts the clock. It stands in the town, but draws itself on the screen
// where it stands, in front of the message it closes (the messages are
// drawn on the screen too).

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidoCartas : public GameObject {
  NV_CLASS(objEntendidoCartas, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double inicio = 1;

 private:
  void startPlay();
  void endTalk();
};

}  // namespace nevoria
