#include "racing/racing_skins.hpp"

#include <array>

namespace nevoria::race {

namespace {
constexpr std::array<SkinLook, kSkinCount> kLooks = {{
    {"sprTrineoCarreras", "sprTrineoCarrerasIce"},                // 0 Original Sleigh
    {"sprTrineoCarrerasIce", "sprTrineoCarrerasFrozen"},          // 1 Ice Sleigh
    {"sprTrineoCarrerasFrozen", "sprTrineoCarrerasFrozenTurbo"},  // 2 Frozen Sleigh
    {"sprDuendeTrineoIce", "sprDuendeTrineoIceTurbo"},            // 3 Elf Sleigh
    {"sprDuendeTrineoDosIce", "sprDuendeTrineoDosIceTurbo"},      // 4 Elf Sleigh S
    {"sprDuendeRenoIce", "sprDuendeRenoIce"},                     // 5 Elf on Reindeer
}};
}  // namespace

bool isSkin(double skin) {
  for (int n = 0; n < kSkinCount; ++n) {
    if (skin == n) return true;
  }
  return false;
}

const SkinLook& skinLook(double skin) {
  return isSkin(skin) ? kLooks[static_cast<std::size_t>(skin)] : kLooks[0];
}

}  // namespace nevoria::race
