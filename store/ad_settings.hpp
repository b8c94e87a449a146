#pragma once
// The advertising identifiers: settings of the build (CMake cache variables
// NEVORIA_AD_*, test values by default), read here and nowhere else.

namespace nevoria::ads {

struct AdSettings {
  const char* appId;
  const char* bannerUnit;
  const char* interstitialUnit;
  const char* rewardedUnit;
  const char* testDevice;
};

inline constexpr AdSettings kAdSettings{
    NEVORIA_AD_APP_ID,      NEVORIA_AD_BANNER_ID,   NEVORIA_AD_INTERSTITIAL_ID,
    NEVORIA_AD_REWARDED_ID, NEVORIA_AD_TEST_DEVICE,
};

}  // namespace nevoria::ads
