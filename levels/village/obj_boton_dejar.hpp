#pragma once
// objBotonDejar: the leave button, up while Santa stands on an arrow. A tap
// delivers a gift there: Santa laughs or wishes a merry Christmas (one or
// the other, even odds), the arrow nearest to him bursts into fireworks,
// his gift count grows, and the fifth gift wins the level. The button then
// goes.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objBotonDejar : public GameObject {
  NV_CLASS(objBotonDejar, GameObject)
 public:
  static constexpr const char* kImageEs = "sprBtnDejar";
  static constexpr const char* kImageEn = "sprBtnDejar_en";
  static constexpr int kGiftsToWin = 5;

  void onCreate() override;
  void onPress(int touch) override;
  void describe(rt::FieldSink& sink) const override;

 private:
  void win();
  std::string ganaste;
};

}  // namespace nevoria
