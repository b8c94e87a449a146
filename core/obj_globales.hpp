#pragma once
// objGlobales: the start-up controller. It is the first object of the title
// scene, so its creation runs before any other object reads the game state:
// it loads config.ini, rolls the daily reward and replaces the daily
// reminder and the Christmas greeting. It lives as long as the title scene
// (the pass runs again each time the title opens) and logs the notification
// service's failed answers.

#include "core/game_object.hpp"

namespace nevoria {

class objGlobales : public GameObject {
  NV_CLASS(objGlobales, GameObject)
 public:
  static constexpr const char* kDailyPayload = "daily_reward";
  static constexpr const char* kChristmasPayload = "christmas";

  void onCreate() override;
  void onServiceEvent(const rt::ServiceEvent& event) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  void cancelPending(const char* payload) const;
};

}  // namespace nevoria
