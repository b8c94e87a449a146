#pragma once
// The Xtreme run's online buttons, a family of twins: a bar with its label
// (or, once it has something to say, that), on the overlay in front of the
// game-over board. objVerMarcador opens the leaderboard; objPublicarPuntaje posts the
// run just flown (its tape, to be proved by the service) and then shows the
// rank it took, or why it could not.

#include <string>

#include "core/game_object.hpp"
#include "xtreme/online_words.hpp"

namespace nevoria {

class objBotonEnLinea : public GameObject {
  NV_CLASS(objBotonEnLinea, GameObject)
 public:
  static constexpr double kWidth = 168, kHeight = 56;
  static constexpr const char* kStatusFont = "fWinter";
  static constexpr double kLabelDy = 10;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 protected:
  [[nodiscard]] virtual const xtreme::Words& label() const = 0;
  [[nodiscard]] std::string words(const xtreme::Words& w) const { return pick(w.es, w.en); }
  std::string status_;

 private:
  std::string label_;
};

class objVerMarcador : public objBotonEnLinea {
  NV_CLASS(objVerMarcador, objBotonEnLinea)
 public:
  static constexpr const char* kBoardScene = "rMarcadorExtremo";
  void onPress(int touch) override;

 protected:
  [[nodiscard]] const xtreme::Words& label() const override { return xtreme::kLeaderboard; }
};

class objPublicarPuntaje : public objBotonEnLinea {
  NV_CLASS(objPublicarPuntaje, objBotonEnLinea)
 public:
  void onPress(int touch) override;
  void onStep() override;

 protected:
  [[nodiscard]] const xtreme::Words& label() const override { return xtreme::kPost; }

 private:
  int asked_ = 0;  // the post's request, while it is out
  bool posted_ = false;
};

}  // namespace nevoria
