#pragma once
// The racing skins (GameState.TrineoCarreras): the image the player's race
// sleigh shows, and the one it shows while the turbo runs. Skins 2, 3 and 4
// have turbo images of their own; skins 0 and 1 borrow the next skin's race
// image; skin 5 keeps its look. Any other value races as skin 0.

namespace nevoria::race {

struct SkinLook {
  const char* race;
  const char* turbo;
};

inline constexpr int kSkinCount = 6;

/// Whether a value is one of the racing skins 0 to 5.
[[nodiscard]] bool isSkin(double skin);
/// The look of a racing skin; a value that is not a skin gets skin 0's.
[[nodiscard]] const SkinLook& skinLook(double skin);

}  // namespace nevoria::race
