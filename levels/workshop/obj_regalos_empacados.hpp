#pragma once
// objRegalosEmpacados: the packed-gift label, made when play starts. It
// draws its words (which end in two spaces) followed by GameState.lives, in
// white, in the world.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objRegalosEmpacados : public GameObject {
  NV_CLASS(objRegalosEmpacados, GameObject)
 public:
  static constexpr const char* kWordsEs = "Regalos empacados  ";
  static constexpr const char* kWordsEn = "Packaged gifts  ";
  static constexpr double kX = 598, kY = 18;
  static constexpr const char* kFont = "fWinter";

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string regalosempacados_;
};

}  // namespace nevoria
