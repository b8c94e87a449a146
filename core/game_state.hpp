#pragma once
// GameState: the one record of game-wide variables, for the whole run.
// Saved fields change only through the write-through operations of
// SaveFile; the unsaved ones keep their values across scenes.

#include <string>

namespace rt {
class FieldSink;
}

namespace nevoria {

struct GameState {
  // ---- Saved ----
  double VERSION = 0;
  std::string LastOpen;
  double RewardDay = 1;
  double RewardCollected = 1;
  double SOUND = 1;
  std::string LANGUAGE = "en";
  double NivelModoHistoria = 0;
  double MejorPuntaje = 0;
  double TrineoSanta = 0;
  double TrajeSanta = 0;
  double TrineoCarreras = 0;
  double Balance = 80;
  double NoAds = 0;
  double Niveles = 0;
  double SantaCup = 0;
  double TrineoSantaIce = 0;
  double TrineoSantaFrozen = 0;
  double CarrerasSantaIce = 0;
  double CarrerasSantaFrozen = 0;
  double CarrerasDuendeRenoIce = 0;
  double CarrerasDuendeIce = 0;
  double CarrerasDuendeDosIce = 0;
  double TrajeSantaVerde = 0;
  double TrajeSantaAzul = 0;
  double TrajeSantaMorado = 0;
  double TrajeSantaRosa = 0;

  // ---- Not saved ----
  double score = 0;
  double lives = 0;
  std::string pedido;
  double mispuntos = 0;
  double puntosDuendeEnReno = 0;
  double puntosDuendeCarreras = 0;
  std::string nombreduendeEnReno;
  std::string nombreduendeCarreras;
  std::string app_id;
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  double interstitial_loaded = 0;
  double rewarded_loaded = 0;
  double rewarded_viewed = 0;

  /// Every field by name, for `dump state`.
  void describe(rt::FieldSink& sink) const;
  /// Sets one field by name from text; false when there is none or the
  /// value is not a number for a number field.
  bool set(const std::string& field, const std::string& value);
};

}  // namespace nevoria
