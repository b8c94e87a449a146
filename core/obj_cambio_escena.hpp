#pragma once
// Waits a few frames, then changes scene: what the buttons that leave a
// scene use for their "after 3 frames" (GameObject::gotoSceneAfter). It has
// no image and belongs to the scene it was made in, so leaving that scene
// first cancels it, and a pause that freezes the scene holds it.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objCambioEscena : public GameObject {
  NV_CLASS(objCambioEscena, GameObject)
 public:
  void toScene(const std::string& scene, double frames);
  void toNumber(int number, double frames);
  void toNext(double frames);
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  static constexpr int kTimer = 0;
  enum class Target { Name, Number, Next };
  Target target_ = Target::Next;
  std::string scene_;
  int number_ = 0;
};

}  // namespace nevoria
