#pragma once
// objTrineoAccidente: what is left of Santa's sleigh after a crash. It
// explodes where the sleigh was and flies down and to the right for 25
// frames, then stops and shows the wreck of the skin, smoking. In the gift
// deliveries it then puts up the crash message with a retry button by
// itself; in the Xtreme run the final score panel is already up. The ground
// of a delivery (its bottom limit) stops the flight early; and the wreck
// never flies out of sight: it stops while the whole wreck, as drawn at its
// scale, still lies kKeepInside inside the view's right and bottom edges,
// and a crash at an edge glides the wreck inside the view while it flies
// (it never jumps).

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objTrineoAccidente : public GameObject {
  NV_CLASS(objTrineoAccidente, GameObject)
 public:
  static constexpr const char* kExplosion = "sprExplosion";
  static constexpr double kDirection = 315;  // down and to the right
  static constexpr double kFlightSpeed = 25;
  static constexpr double kFlightFrames = 25;
  static constexpr double kWreckAnimation = 3;
  static constexpr double kKeepInside = 10;
  // The crash message of the deliveries: the panel and the dimming screen
  // behind it, the retry button in front of them.
  static constexpr double kPanelX = 480, kPanelY = 160;
  static constexpr double kRetryX = 425, kRetryY = 250;
  static constexpr double kDimDepth = -1, kPanelDepth = -2, kRetryDepth = -3;

  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  std::string perder;
  std::string trineo;

 private:
  static constexpr int kFlightTimer = 0;
  /// How far the wreck's picture reaches from its position, at its scale.
  struct Reach {
    double left = 0, up = 0, right = 0, down = 0;
  };
  [[nodiscard]] Reach wreckReach() const;
  struct Place {
    double x = 0, y = 0;
  };
  /// The nearest place where the whole wreck lies inside the view.
  [[nodiscard]] Place wreckInView() const;
  void keepWreckInView();
};

}  // namespace nevoria
