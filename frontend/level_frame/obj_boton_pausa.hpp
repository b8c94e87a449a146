#pragma once
// The pause buttons share this base: objMenuGUI (virtual key 32 over the
// overlay's top-left corner), objMenu and objControl (taps on their overlay
// image). Each trigger clicks and toggles between play and pause:
//  - pausing runs the button's steps before the freeze, freezes every other
//    object of the scene (program-wide ones go on) and opens the button's
//    menu, whose parts are made after the freeze and so stay active;
//  - resuming closes the menu, wakes every object of the scene (also those
//    the level had frozen itself) and runs the button's steps after waking.
// While paused only the button, its menu parts and the banner are active.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonPausa : public GameObject {
  NV_CLASS(objBotonPausa, GameObject)
 public:
  [[nodiscard]] bool paused() const { return paused_; }
  void describe(rt::FieldSink& sink) const override;

 protected:
  /// Click, then pause or resume.
  void toggle();
  virtual void beforeFreeze() {}
  virtual void openMenu() = 0;
  virtual void closeMenu() = 0;
  virtual void afterWake() {}

  /// Sets a background layer's scroll speed, if the scene has that layer.
  void setLayerSpeed(const char* layer, double hspeed) const;
  /// In rCarreras the race background stops for the pause...
  void stopRaceBackground() const;
  /// ...and scrolls at the racing speed again on resume, whatever it was before.
  void restartRaceBackground() const;

 private:
  bool paused_ = false;
};

}  // namespace nevoria
