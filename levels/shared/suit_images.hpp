#pragma once
// Santa's suits as the store sells them: the four pose images of the suit
// that GameState.TrajeSanta names. The workshop's Santa, its still stand-in
// and cookie night's Santa all dress by this one table.

#include <string>

namespace nevoria {

struct SuitImages {
  std::string front;
  std::string back;
  std::string left;
  std::string right;
};

/// 1 green, 2 purple, 3 blue, 4 pink; 0 and every other value (an edited
/// save file, a fraction) the free red suit.
SuitImages suitImages(double trajeSanta);

}  // namespace nevoria
