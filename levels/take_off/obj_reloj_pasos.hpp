#pragma once
// objRelojPasos: the step clock of the take-off and the landing. It counts
// `TiempoDespegar` down by one a frame after its creation and then every 15
// frames; on the frame it reaches 0 its level's time is up. It switches off
// the device's double-tap recognition, so quick taps on the level's buttons
// each count. It draws, fixed on the screen, the clock icon, "Tiempo" or
// "Time" and the steps left, in white.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objRelojPasos : public GameObject {
  NV_CLASS(objRelojPasos, GameObject)
 public:
  static constexpr double kFirstTick = 1;
  static constexpr double kTick = 15;

  void onCreate() override;
  void onTimer(int n) override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double TiempoDespegar = 0;

 protected:
  explicit objRelojPasos(double steps) : steps_(steps) {}
  /// Runs in the step of the frame in which the count reaches 0.
  virtual void timeUp() = 0;
  /// The level's time-up message, for the language.
  [[nodiscard]] std::string timeUpImage() const;

 private:
  double steps_;
  std::string text_tiempo;
};

}  // namespace nevoria
