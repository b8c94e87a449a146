#pragma once
// objSound: the sound switch. Off silences everything; on clicks and, on
// the title, starts the title music again. The setting is saved.

#include "core/game_object.hpp"

namespace nevoria {

class objSound : public GameObject {
  NV_CLASS(objSound, GameObject)
 public:
  static constexpr const char* kImageOn = "sprSonido";
  static constexpr const char* kImageOff = "sprMute";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
