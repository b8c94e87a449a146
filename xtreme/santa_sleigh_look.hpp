#pragma once
// Santa's flying sleighs, by the Xtreme skin GameState.TrineoSanta (0 the
// standard sleigh, 1 ice, 2 frozen): the three images of a skin (flying
// level, nose down, nose up), the set the turbo shows, and the wreck left
// by a crash. The Xtreme run, the gift deliveries and the crash object all
// dress by these tables; the run flies the same art at nine tenths, standing
// higher on its origin (its fly-in at y 95 passes over the run's title).

#include <string>

namespace nevoria {
struct StickStep;
}

namespace nevoria::xtreme {

struct SleighSet {
  const char* level;
  const char* down;
  const char* up;
};

inline constexpr SleighSet kStandardSet{"spriTrineoSanta", "spriTrineoSantaDown", "spriTrineoSantaUp"};
inline constexpr SleighSet kIceSet{"spriTrineoSantaIce", "spriTrineoSantaIceDown", "spriTrineoSantaIceUp"};
inline constexpr SleighSet kFrozenSet{"spriTrineoSantaFrozen", "spriTrineoSantaFrozenDown",
                                      "spriTrineoSantaFrozenUp"};
inline constexpr SleighSet kTurboSet{"spriTrineoSantaTurbo", "spriTrineoSantaTurboDown",
                                     "spriTrineoSantaTurboUp"};
inline constexpr SleighSet kRunStandardSet{"spriTrineoExtremo", "spriTrineoExtremoDown",
                                           "spriTrineoExtremoUp"};
inline constexpr SleighSet kRunIceSet{"spriTrineoExtremoIce", "spriTrineoExtremoIceDown",
                                      "spriTrineoExtremoIceUp"};
inline constexpr SleighSet kRunFrozenSet{"spriTrineoExtremoFrozen", "spriTrineoExtremoFrozenDown",
                                         "spriTrineoExtremoFrozenUp"};
inline constexpr SleighSet kRunTurboSet{"spriTrineoExtremoTurbo", "spriTrineoExtremoTurboDown",
                                        "spriTrineoExtremoTurboUp"};

/// The collision box of Santa's sleighs: the team's body, never drawn. The
/// drawn images hold the reindeer's antlers and the air around the team,
/// which would make a snowball hit the sleigh where the player sees none.
inline constexpr const char* kSleighMask = "sprMascaraTrineoSanta";
/// The same body for the Xtreme run's smaller, higher standing sleighs.
inline constexpr const char* kRunSleighMask = "sprMascaraTrineoExtremo";

/// The skin's own set; any value but 1 and 2 (an edited save file) flies the standard sleigh.
[[nodiscard]] SleighSet sleighSet(double trineoSanta);
/// The set the turbo shows: the next skin's own set, and the frozen sleigh a turbo set of its own.
[[nodiscard]] SleighSet turboSet(double trineoSanta);
/// The same two for the Xtreme run.
[[nodiscard]] SleighSet runSleighSet(double trineoSanta);
[[nodiscard]] SleighSet runTurboSet(double trineoSanta);
/// The look a flying sleigh takes for this frame's stick step, keeping its
/// heading up to date: the level image while still or flying sideways, nose
/// down or up while diving or climbing; null while the look stays as it is.
[[nodiscard]] const std::string* steeredLook(const StickStep& step, double& heading, const std::string& level,
                                             const std::string& down, const std::string& up);
/// The wreck of the skin; any other value leaves the standard sleigh's wreck.
[[nodiscard]] const char* crashImage(double trineoSanta);

}  // namespace nevoria::xtreme
