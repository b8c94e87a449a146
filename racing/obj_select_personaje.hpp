#pragma once
// The six character buttons of the cup's select, one class each, and the
// table they come from. In the table's order (the order on screen): Santa
// (always there), then each character whose racing sleigh was bought in
// the store. Each button shows its character's race image, still, and a
// tap on it picks that character for the cup's races: the racing skin
// changes in the game state only, never in the save file.

#include <array>
#include <string_view>

#include "core/game_object.hpp"
#include "core/game_state.hpp"

namespace nevoria {

namespace race {

struct Character {
  const char* className;
  /// The store flag that lists it; null for a character always listed.
  double GameState::*owned;
  /// The racing skin it sets.
  int skin;
  double scale;
  /// Where the selection bar goes, from the button's position.
  double barDx;
  double barDy;
  /// Its picture: the button's image and the select's preview.
  const char* image;
};

inline constexpr std::array<Character, 6> kCharacters = {{
    {"objSelectSanta", nullptr, 0, 0.3, -60, 25, "sprTrineoCarreras"},
    {"objSelectSantaIce", &GameState::CarrerasSantaIce, 1, 0.3, -55, 25, "sprTrineoCarrerasIce"},
    {"objSelectSantaFrozen", &GameState::CarrerasSantaFrozen, 2, 0.3, -55, 25, "sprTrineoCarrerasFrozen"},
    {"objSelectDuendeRenoIce", &GameState::CarrerasDuendeRenoIce, 5, 0.4, -50, 25, "sprDuendeRenoIce"},
    {"objSelectDuendeIce", &GameState::CarrerasDuendeIce, 3, 0.3, -50, 25, "sprDuendeTrineoIce"},
    {"objSelectDuendeDosIce", &GameState::CarrerasDuendeDosIce, 4, 0.3, -50, 25, "sprDuendeTrineoDosIce"},
}};

/// Whether the player may race as this character.
[[nodiscard]] bool listed(const Character& c, const GameState& s);

}  // namespace race

class objSelectPersonaje : public GameObject {
  NV_CLASS(objSelectPersonaje, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
  [[nodiscard]] const race::Character& character() const { return race::kCharacters[index_]; }

 protected:
  explicit objSelectPersonaje(std::size_t index) : index_(index) {}

 private:
  std::size_t index_;
};

class objSelectSanta : public objSelectPersonaje {
  NV_CLASS(objSelectSanta, objSelectPersonaje)
 public:
  objSelectSanta() : objSelectPersonaje(0) {}
};

class objSelectSantaIce : public objSelectPersonaje {
  NV_CLASS(objSelectSantaIce, objSelectPersonaje)
 public:
  objSelectSantaIce() : objSelectPersonaje(1) {}
};

class objSelectSantaFrozen : public objSelectPersonaje {
  NV_CLASS(objSelectSantaFrozen, objSelectPersonaje)
 public:
  objSelectSantaFrozen() : objSelectPersonaje(2) {}
};

class objSelectDuendeRenoIce : public objSelectPersonaje {
  NV_CLASS(objSelectDuendeRenoIce, objSelectPersonaje)
 public:
  objSelectDuendeRenoIce() : objSelectPersonaje(3) {}
};

class objSelectDuendeIce : public objSelectPersonaje {
  NV_CLASS(objSelectDuendeIce, objSelectPersonaje)
 public:
  objSelectDuendeIce() : objSelectPersonaje(4) {}
};

class objSelectDuendeDosIce : public objSelectPersonaje {
  NV_CLASS(objSelectDuendeDosIce, objSelectPersonaje)
 public:
  objSelectDuendeDosIce() : objSelectPersonaje(5) {}
};

}  // namespace nevoria
