#pragma once
// The waiting elves of the bakery: objDuendeGalletas (facing right) and
// objDuendeGalletasIzq (facing left), twins that share objDuendeEsperando.
// An elf has 10 seconds of patience, shown by a bar over its head that
// loses a tenth each second; a second after the bar is empty it leaves
// upset (one more upset elf). A tap on it serves it a decorated cookie when
// there is one (one more happy elf, and it leaves); otherwise the "not
// decorated" notice shows and it waits on.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objDuendeEsperando : public GameObject {
  NV_CLASS(objDuendeEsperando, GameObject)
 public:
  static constexpr double kScale = 0.6;
  static constexpr double kPatience = 10;  // seconds
  static constexpr double kHp = 50;
  static constexpr double kHpPerSecond = 5;
  static constexpr double kSecond = rt::kFramesPerSecond;
  static constexpr const char* kBar = "sprBar";
  static constexpr double kBarWidth = 50, kBarHeight = 12, kBarUp = 45;

  void onCreate() override;
  void onTimer(int n) override;
  void onPress(int touch) override;
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] double tiempo() const { return tiempo_; }

 protected:
  objDuendeEsperando(const char* image, double barLeft) : image_(image), barLeft_(barLeft) {}

 private:
  const char* image_;
  double barLeft_;  // the bar's left edge, this far left of the elf
  double tiempo_ = kPatience;
  double hp_ = kHp;
  double hpmax_ = kHp;
};

class objDuendeGalletas : public objDuendeEsperando {
  NV_CLASS(objDuendeGalletas, objDuendeEsperando)
 public:
  objDuendeGalletas() : objDuendeEsperando("sprDuendeGalletas", 26) {}
};

class objDuendeGalletasIzq : public objDuendeEsperando {
  NV_CLASS(objDuendeGalletasIzq, objDuendeEsperando)
 public:
  objDuendeGalletasIzq() : objDuendeEsperando("sprDuendeGalletasIzq", 25) {}
};

}  // namespace nevoria
