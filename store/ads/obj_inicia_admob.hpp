#pragma once
// objIniciaAdMob: the advertising controller. One instance is made when the
// program starts and lives until it ends, across every scene: it starts the
// service, polls the two load statuses every frame and handles the
// service's answers in whatever scene is open.

#include "core/game_object.hpp"

namespace nevoria {

class objIniciaAdMob : public GameObject {
  NV_CLASS(objIniciaAdMob, GameObject)
 public:
  /// Test adverts stay off; the test device is still named to the service.
  static constexpr int kTestMode = 0;

  void onCreate() override;
  void onStep() override;
  void onServiceEvent(const rt::ServiceEvent& event) override;
  void onDraw(rt::Painter& /*p*/) const override {}

 private:
  void rewardedWatched(const rt::ServiceEvent& event) const;
  void rewardedClosed() const;
};

}  // namespace nevoria
