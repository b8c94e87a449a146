#pragma once
// objAreaControl: the on-screen stick of the scenes where a character is
// steered freely. Every frame it reads the first finger (touch 0): held in
// the left half of the screen below its top third (bounds included), the
// knob goes to the vector from the stick's centre to the finger, shortened
// along its own direction to at most 55 across and 54 down; held elsewhere,
// the knob stays where it was; lifted, it returns to the centre, or follows
// a game controller's stick or d-pad (a push all the way reaches as far as
// a finger can; a finger on the screen always wins). The steered
// object reads ControlMovimientoX / ControlMovimientoY (and may set X to 0
// to cancel the present push until the next frame).

#include <string_view>

#include "core/game_object.hpp"

namespace nevoria {

class objAreaControl : public GameObject {
  NV_CLASS(objAreaControl, GameObject)
 public:
  /// The knob's reach from the centre, across and down.
  static constexpr double kReachX = 55;
  static constexpr double kReachY = 54;
  /// The only finger the stick follows.
  static constexpr int kTouch = 0;
  /// In front of the level's own overlay drawing, behind its pause menus.
  static constexpr double kDepth = -20;
  static constexpr const char* kBaseImage = "sprNArea";
  static constexpr const char* kKnobImage = "sprNControl";

  /// The stick's centre in a scene, in overlay coordinates.
  struct Centre {
    double x;
    double y;
  };
  static Centre centreFor(std::string_view scene);
  /// Takes every stick of the scene off the screen (an end panel is up, and
  /// the play under it is over); it still publishes its offsets.
  static void hideAll(rt::Engine& engine);

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double posicionControlX = 0;
  double posicionControlY = 0;
  double ControlMovimientoX = 0;
  double ControlMovimientoY = 0;

 private:
  /// The touch is in the part of the screen the stick listens to.
  [[nodiscard]] bool inRegion(double x, double y) const;
};

}  // namespace nevoria
