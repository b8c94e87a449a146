#pragma once
// objVideoRecompensado: the rewarded-video tile, drawn like a store item
// tile. Inactive (hidden, untouchable) when made while no video is loaded,
// until the service reports one loaded; ready while a video is loaded; spent
// once a tap has shown the video (drawn, a tap only clicks) until the next
// one loads. The coins come only from the service's "watched" answer.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objVideoRecompensado : public GameObject {
  NV_CLASS(objVideoRecompensado, GameObject)
 public:
  static constexpr const char* kImage = "sprTiendaVideo";

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string title_;
  std::string price_;
};

}  // namespace nevoria
