#pragma once
// objSeleccionaPersonaje: the cup hub's character select. Made when the hub
// opens, it starts a fresh cup: the results table is cleared, the totals
// are 0 and the two elves get new names; then it lists the characters the
// player may race as (Santa, then the bought ones, three a row, packed from
// the left) and marks the one in use with the selection bar under it and
// its preview in the middle. A racing skin whose character is not listed
// (a save file that holds a skin without the purchase) races as Santa.

#include <array>
#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objSelectPersonaje;

class objSeleccionaPersonaje : public GameObject {
  NV_CLASS(objSeleccionaPersonaje, GameObject)
 public:
  static constexpr std::array<const char*, 3> kReindeerElfNames{"Ralf", "Cortis", "Eddy"};
  static constexpr std::array<const char*, 3> kSleighElfNames{"Louie", "Fred", "Alfred"};
  static constexpr const char* kHeading[] = {"Selecciona un personaje", "Select a character"};
  static constexpr const char* kFont = "fWinter";
  static constexpr double kDepth = 1;
  static constexpr double kPreviewScale = 0.5;
  // The character buttons: three a row.
  static constexpr int kPerRow = 3;
  static constexpr double kColumnStep = 220;
  static constexpr double kRowY[] = {120, 200};
  /// A character the store still has, shown faint in a free place.
  static constexpr double kLockedAlpha = 0.3;
  // The drawing: the dark panel with the cup's board on it (its ribbon under
  // the heading), and the podium whose winner's step the preview stands on.
  static constexpr const char* kPanel = "bNegro";
  static constexpr double kPanelX = 25, kPanelY = 8, kPanelW = 850, kPanelH = 330;
  static constexpr const char* kBoard = "sprMarcoCopa";
  static constexpr const char* kPodium = "sprPodioCopa";
  /// The podium's top below the preview's place: at the runners of a sleigh.
  static constexpr double kPodiumDrop = 31;
  static constexpr double kHeadingX = 73, kHeadingY = 50;
  static constexpr const char* kBar = "sprBar";
  static constexpr double kBarW = 120, kBarH = 7;

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  /// Puts the bar under a character's button and shows its preview.
  void mark(const objSelectPersonaje& button);

  std::string text_selecciona;
  double poscicionx = 0;
  double posciciony = 0;

 private:
  void startCup();
};

}  // namespace nevoria
