/*
 * Lets the fields of the game state be listed and changed by name through one table. Each row
 * pairs a name with a pointer to a member, either a number or a text, and both describe() and
 * set() walk the rows and branch on which pointer is set. The two therefore know the same names
 * and types.
 */
#include "core/game_state.hpp"

#include <array>

#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace nevoria {

namespace {

// Every field of the record, in order, by its game name.
struct Field {
  // Exactly one of the two pointers is set, which num() and txt() ensure; the readers below rely
  // on it.
  const char* name;
  double GameState::* number;
  std::string GameState::* text;
};

constexpr Field num(const char* n, double GameState::* p) { return Field{n, p, nullptr}; }
constexpr Field txt(const char* n, std::string GameState::* p) { return Field{n, nullptr, p}; }

// A field left out here still compiles, but is then missing from the dump and cannot be set by
// name. The row order is the order of the dump.
constexpr std::array kFields = {
    num("VERSION", &GameState::VERSION),
    txt("LastOpen", &GameState::LastOpen),
    num("RewardDay", &GameState::RewardDay),
    num("RewardCollected", &GameState::RewardCollected),
    num("SOUND", &GameState::SOUND),
    txt("LANGUAGE", &GameState::LANGUAGE),
    num("NivelModoHistoria", &GameState::NivelModoHistoria),
    num("MejorPuntaje", &GameState::MejorPuntaje),
    num("TrineoSanta", &GameState::TrineoSanta),
    num("TrajeSanta", &GameState::TrajeSanta),
    num("TrineoCarreras", &GameState::TrineoCarreras),
    num("Balance", &GameState::Balance),
    num("NoAds", &GameState::NoAds),
    num("Niveles", &GameState::Niveles),
    num("SantaCup", &GameState::SantaCup),
    num("TrineoSantaIce", &GameState::TrineoSantaIce),
    num("TrineoSantaFrozen", &GameState::TrineoSantaFrozen),
    num("CarrerasSantaIce", &GameState::CarrerasSantaIce),
    num("CarrerasSantaFrozen", &GameState::CarrerasSantaFrozen),
    num("CarrerasDuendeRenoIce", &GameState::CarrerasDuendeRenoIce),
    num("CarrerasDuendeIce", &GameState::CarrerasDuendeIce),
    num("CarrerasDuendeDosIce", &GameState::CarrerasDuendeDosIce),
    num("TrajeSantaVerde", &GameState::TrajeSantaVerde),
    num("TrajeSantaAzul", &GameState::TrajeSantaAzul),
    num("TrajeSantaMorado", &GameState::TrajeSantaMorado),
    num("TrajeSantaRosa", &GameState::TrajeSantaRosa),
    num("score", &GameState::score),
    num("lives", &GameState::lives),
    txt("pedido", &GameState::pedido),
    num("mispuntos", &GameState::mispuntos),
    num("puntosDuendeEnReno", &GameState::puntosDuendeEnReno),
    num("puntosDuendeCarreras", &GameState::puntosDuendeCarreras),
    txt("nombreduendeEnReno", &GameState::nombreduendeEnReno),
    txt("nombreduendeCarreras", &GameState::nombreduendeCarreras),
    txt("app_id", &GameState::app_id),
    txt("banner_id", &GameState::banner_id),
    txt("interstitial_id", &GameState::interstitial_id),
    txt("rewarded_id", &GameState::rewarded_id),
    num("interstitial_loaded", &GameState::interstitial_loaded),
    num("rewarded_loaded", &GameState::rewarded_loaded),
    num("rewarded_viewed", &GameState::rewarded_viewed),
};

}  // namespace

void GameState::describe(rt::FieldSink& sink) const {
  for (const Field& f : kFields) {
    if (f.number != nullptr) {
      sink.number(f.name, this->*f.number);
    } else {
      sink.text(f.name, this->*f.text);
    }
  }
}

// Changes the record in memory and does not write the save file. Names must match exactly, case
// included: "score" is found, "Score" is not.
bool GameState::set(const std::string& field, const std::string& value) {
  for (const Field& f : kFields) {
    if (field != f.name) continue;
    if (f.text != nullptr) {
      this->*f.text = value;
      return true;
    }
    // Parsed before the assignment, so a bad number leaves the field as it was: "abc" for SOUND
    // returns false and SOUND keeps its value.
    auto v = rt::parseNumber(value);
    if (!v) return false;
    this->*f.number = *v;
    return true;
  }
  return false;
}

}  // namespace nevoria
