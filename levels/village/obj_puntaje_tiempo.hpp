#pragma once
// objPuntajeTiempo: the village's clock and score line, from the OK on. It
// gives Santa two minutes: every frame one frame of `Tiempo` goes, and on
// the frame after the last one the level is lost (the time-up panel, at
// the view's corner). It keeps the view's corner in posx / posy, refreshed
// every frame; the store promotion of the win hands it the corner too.
// The score line is drawn on the overlay: the gifts delivered and the whole
// seconds left (fractions cut, so the last second shows 0).

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/level_hooks.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objPuntajeTiempo : public GameObject, public ViewCornerPanel {
  NV_CLASS(objPuntajeTiempo, GameObject)
 public:
  void* hook(HookId id) override { return offer<ViewCornerPanel>(id, this); }
  static constexpr double kSeconds = 120;
  static constexpr double kStart = kSeconds * rt::kFramesPerSecond;

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;
  void setViewCorner(double x, double y) override {
    posx = x;
    posy = y;
  }

  double Tiempo = 0;
  double posx = 0;
  double posy = 0;

 private:
  void lose();
  std::string text_regalos;
  std::string perdiste;
};

}  // namespace nevoria
