/*
 * Looks up a skin's images in one table and picks which of a sleigh's three images the stick calls
 * for. The lookups share skin(), so an unknown number falls back the same way in each;
 * steeredLook() knows no skins and works on the names and heading its caller keeps.
 */
#include "xtreme/santa_sleigh_look.hpp"

#include "frontend/joystick/stick_step.hpp"

namespace nevoria::xtreme {

namespace {

struct Skin {
  double number;
  SleighSet own;
  SleighSet turbo;
  SleighSet runOwn;
  SleighSet runTurbo;
  const char* wreck;
};

constexpr Skin kStandard{0, kStandardSet, kIceSet, kRunStandardSet, kRunIceSet, "sprTrineoAccidentado"};
constexpr Skin kSkins[] = {
    kStandard,
    {1, kIceSet, kFrozenSet, kRunIceSet, kRunFrozenSet, "sprTrineoAccidentadoIce"},
    {2, kFrozenSet, kTurboSet, kRunFrozenSet, kRunTurboSet, "sprTrineoAccidentadoFrozen"},
};

// The match is exact, so 1.5 gets the standard row too. The rows are constants that outlive the
// call, which keeps the returned reference valid.
const Skin& skin(double trineoSanta) {
  for (const Skin& s : kSkins) {
    if (s.number == trineoSanta) return s;
  }
  return kStandard;
}

}  // namespace

SleighSet sleighSet(double trineoSanta) {
  return skin(trineoSanta).own;
}

SleighSet turboSet(double trineoSanta) {
  return skin(trineoSanta).turbo;
}

SleighSet runSleighSet(double trineoSanta) {
  return skin(trineoSanta).runOwn;
}

SleighSet runTurboSet(double trineoSanta) {
  return skin(trineoSanta).runTurbo;
}

const char* crashImage(double trineoSanta) {
  return skin(trineoSanta).wreck;
}

const std::string* steeredLook(const StickStep& step, double& heading, const std::string& level,
                               const std::string& down, const std::string& up) {
  // Gives the level image on each still frame, not null, even when the heading was still already.
  if (step.still()) {
    heading = StickStep::kStill;
    return &level;
  }
  if (heading == step.heading) return nullptr;
  heading = step.heading;
  if (step.sideways()) return &level;
  return step.heading == StickStep::kDown ? &down : &up;
}

}  // namespace nevoria::xtreme
