#pragma once
// objIntersticial: making one asks for the full-screen advert. It shows only
// when one is loaded and the ad removal is not owned; a request that finds
// none is neither queued nor retried. The object does nothing more and
// lives until its scene ends.

#include "core/game_object.hpp"

namespace nevoria {

class objIntersticial : public GameObject {
  NV_CLASS(objIntersticial, GameObject)
 public:
  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
