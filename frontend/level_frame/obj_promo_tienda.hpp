#pragma once
// objPromoTienda: the store promotion of a win panel. On creation it notes
// the view's corner, picks its text by scene and language, hands the corner
// to the score panel of rVilla and rCarreras, and decides whether to show
// a store button: always in rCarreras, on an even draw elsewhere. A shown
// button is a small objTienda below the panel's right side; the text sits
// on a dark strip of the overlay above it. Without the button nothing is
// drawn. A scene without promotion texts shows nothing (and logs it).

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPromoTienda : public GameObject {
  NV_CLASS(objPromoTienda, GameObject)
 public:
  // The store button, from the view's corner.
  static constexpr double kButtonDx = 800, kButtonDy = 325;
  static constexpr double kButtonDepth = -100;
  static constexpr double kButtonScale = 0.4;
  // The text strip on the overlay.
  static constexpr const char* kStrip = "sprFondoAvisoGalletas";
  static constexpr double kStripX = 580, kStripY = 250, kStripW = 280, kStripH = 45;
  static constexpr double kTextX = 590, kTextY = 255;
  static constexpr const char* kFont = "fWinterMedia";

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string text_;
  bool shown_ = false;
};

}  // namespace nevoria
