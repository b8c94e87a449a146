#pragma once
// objPuntaje: the race's gift counter, drawn in the top-right corner of the
// screen: the gift icon, "Regalos" / "Gifts" and the gifts taken. It keeps
// the view's top-left corner in posx / posy, refreshed every frame (the
// store promotion of the win panel writes it too).

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/level_hooks.hpp"

namespace nevoria {

class objPuntaje : public GameObject, public ViewCornerPanel {
  NV_CLASS(objPuntaje, GameObject)
 public:
  void* hook(HookId id) override { return offer<ViewCornerPanel>(id, this); }
  static constexpr const char* kIcon = "spMarcadorRegalos";
  static constexpr double kIconX = 710, kIconY = 25;
  static constexpr double kLabelX = 740, kLabelY = 20;
  static constexpr double kCountX = 800, kCountY = 20;
  static constexpr const char* kFont = "fWinter";
  /// The label, Spanish and English.
  static constexpr const char* kLabel[] = {"Regalos", "Gifts"};

  void onCreate() override;
  void onStep() override { setViewCorner(engine().viewX(), engine().viewY()); }
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;
  void setViewCorner(double x, double y) override {
    posx = x;
    posy = y;
  }

  double RegalosTomados = 0;
  std::string text;
  double posx = 0;
  double posy = 0;
};

}  // namespace nevoria
