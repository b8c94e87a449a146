#pragma once
// objFlechaVerde: a green delivery arrow, placed by the scene. While Santa
// stands on it, its leave button is up (`enFlechaVerde` 1): the arrow puts
// it up, in the lower right of the screen, when he steps on, and takes every
// leave button away when he steps off. A delivered arrow bursts into
// fireworks and goes 20 frames later; while it bursts it no longer offers a
// leave button, so one arrow takes one gift.

#include "core/game_object.hpp"

namespace nevoria {

class objFlechaVerde : public GameObject {
  NV_CLASS(objFlechaVerde, GameObject)
 public:
  static constexpr const char* kImage = "sprFlechaVerde";
  static constexpr const char* kFireworks = "sprFuesgosArtificiales";
  static constexpr double kFireworksFrame = 1;
  static constexpr double kFireworksAnimation = 1;
  static constexpr double kBurstFrames = 20;
  // The leave button, from the view's corner.
  static constexpr double kLeaveDx = 650, kLeaveDy = 280;
  static constexpr double kLeaveScale = 0.3;

  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  /// Delivers here: the fireworks, then the arrow goes.
  void burst();
  /// Still waiting for its gift.
  [[nodiscard]] bool waiting() const { return !entregada_; }

  int enFlechaVerde = 0;

 private:
  bool entregada_ = false;
};

}  // namespace nevoria
