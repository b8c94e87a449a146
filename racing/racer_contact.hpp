#pragma once
// Racers that touch push apart. Each frame of contact moves a racer away
// from the other by a fixed step per axis: where its coordinate is greater
// than the other's it grows by the step, where smaller it shrinks by it,
// where equal it stays. A step of 0 leaves that axis alone (the snow banks
// push only across the track).
//
// Racers touch through their bodies: the box of what their image draws
// (sleigh, rider and reindeer), not the whole picture around it, so that a
// racer standing on the line can be passed without touching it.

#include <string>

namespace rt {
class Instance;
}

namespace nevoria::race {

struct ContactSteps {
  double across;  // vertical step
  double along;   // horizontal step
};

inline constexpr const char* kSleighBody = "sprMascaraTrineoCarreras";
inline constexpr const char* kReindeerBody = "sprMascaraDuendeReno";

/// Shows `image` on a racer, with the body it collides through.
void showRacerLook(rt::Instance& racer, const std::string& image);

/// Moves `self` away from `other`; returns how many steps it took (0 to 2).
int pushAway(rt::Instance& self, const rt::Instance& other, ContactSteps steps);

}  // namespace nevoria::race
