#pragma once
// What the bakery's three station buttons share (objBtnMezclaHarina,
// objBtnHornea, objBtnDecorar). Each runs one job at a time; a tap while its
// job runs only shows the "preparing" notice. A tap that starts a job
// clicks, shows the station's animation, plays its sound a little later and
// arms timer 0. The job is a countdown on timer 0: each time it fires a
// countdown above 0 drops by 1 and timer 0 is armed again; when it fires
// at 0 the job ends, the counters move and the countdown is reset. Stock
// is tested when a job starts and taken when it ends; as each station runs
// one job at a time and only it takes from its stock, no counter goes
// below 0.

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/frame_look.hpp"

namespace nevoria {

class objOrdenes;

class objEstacion : public GameObject {
  NV_CLASS(objEstacion, GameObject)
 public:
  struct Recipe {
    const char* countdownName;  // the countdown's name in the game
    double start;               // the countdown at the level's first job
    double reset;               // ...and after each job
    double step;                // frames between two firings of timer 0
    frame::ImagePair images;
    const char* sound;  // played `soundDelay` frames after the start,
    double soundDelay;  // from `soundFrom` seconds into the track
    double soundFrom;
  };

  void onCreate() override;
  void onPress(int touch) override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] bool enCurso() const { return enCurso_ == 1; }
  [[nodiscard]] double countdown() const { return countdown_; }

 protected:
  explicit objEstacion(const Recipe& recipe) : recipe_(recipe), countdown_(recipe.start) {}
  /// Whether the stock lets a job start; when not, shows the station's notice.
  virtual bool stockReady(objOrdenes& /*orders*/) { return true; }
  virtual void startAnimation() = 0;
  /// The job's end: the counters move.
  virtual void finish(objOrdenes& orders) = 0;

 private:
  Recipe recipe_;
  double countdown_;
  double enCurso_ = 0;
};

}  // namespace nevoria
