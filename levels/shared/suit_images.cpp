/*
 * Finds the suit number in a small table and appends the four pose names to its prefix, so 1 gives
 * sprSantaVerdeFront, sprSantaVerdeBack and so on.
 */
#include "levels/shared/suit_images.hpp"

namespace nevoria {

namespace {

struct Suit {
  double number;
  const char* prefix;  // the images are PREFIX + Front, Back, Left, Right
};

constexpr const char* kRed = "sprSanta";
constexpr Suit kSuits[] = {
    {1, "sprSantaVerde"},
    {2, "sprSantaMorado"},
    {3, "sprSantaAzul"},
    {4, "sprSantaRosa"},
};

}  // namespace

SuitImages suitImages(double trajeSanta) {
  std::string prefix = kRed;
  for (const Suit& s : kSuits) {
    // The match is exact, so 2.5 fits no row and keeps the red prefix.
    if (s.number == trajeSanta) prefix = s.prefix;
  }
  return SuitImages{prefix + "Front", prefix + "Back", prefix + "Left", prefix + "Right"};
}

}  // namespace nevoria
