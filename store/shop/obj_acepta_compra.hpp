#pragma once
// objAceptaCompra: the accept button of the store's confirmation dialog. It
// dims the store, shows the question on a title bar and, on a tap, buys the
// order waiting in GameState.pedido: compras with the item's key and price,
// a skin worn at once, the level unlock also raising the story progress to
// 10, the tile showing the owned text, the two-second success notice. The
// dialog then closes. While it is up the tiles take no taps (modal).

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objAceptaCompra : public GameObject {
  NV_CLASS(objAceptaCompra, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnAdelante";
  static constexpr const char* kImageEn = "sprBtnGo";
  /// In front of the store, at the cancel button's depth.
  static constexpr double kDepth = -100;
  static constexpr double kScale = 0.5;
  static constexpr double kX = 600, kY = 230;

  /// Opens the dialog: this button, then the cancel button.
  static void openDialog(rt::Engine& engine);
  /// Closes it: no pending order, both buttons gone.
  static void closeDialog(GameObject& by);
  [[nodiscard]] static bool dialogOpen(const rt::Engine& engine);

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  void buy();
  std::string text_;
};

}  // namespace nevoria
