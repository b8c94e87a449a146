#pragma once
// The elf racers. Three kinds share this base:
//  - objDuendeEnReno, the reindeer elf (sprDuendeReno or, one time in two,
//    sprDuendeTrineoDos), starting at speed 2;
//  - objTrineoDuendeCarreras, the sleigh elf (sprDuendeTrineo or
//    sprDuendeTrineoDos), starting at speed 1;
//  - objTrineoDuendeCarrerasDos, the second elf sleigh (the Xtreme run and
//    the village), always sprDuendeTrineoDos, speed 1.
// Elves are not steered: they keep their lane and only contacts move them
// across the track. Each frame their depth is -y, so lower racers stand in
// front. A snowball an elf touches is removed; the elf does not mind. At
// the finish line an elf stops (the line tells it, see objMeta). In the cup
// races the reindeer elf and the sleigh elf carry a name tag.

#include <string>

#include "core/game_object.hpp"
#include "racing/racer_contact.hpp"

namespace nevoria {

class objBola;
class objBordePista;
class objSantaCarreras;
class objTrineoDuendeCarreras;

class objDuendeCorredor : public GameObject {
  NV_CLASS(objDuendeCorredor, GameObject)
 public:
  static constexpr double kAnimation = 1;
  // The name tag, from the elf's position.
  static constexpr const char* kTagImage = "sprBar";
  static constexpr double kTagDx = -18, kTagDy = -49, kTagW = 40, kTagH = 22;
  static constexpr double kNameDx = -15, kNameDy = -50;
  static constexpr const char* kNameFont = "fWinterMini";
  // What pushes an elf (vertical, horizontal), per frame of contact.
  static constexpr race::ContactSteps kFromSanta{1, 2};
  static constexpr race::ContactSteps kFromElf{1, 1};
  static constexpr race::ContactSteps kFromBank{1.5, 0};

  void onStep() override { setDepth(-y()); }
  void onDraw(rt::Painter& p) const override;

  /// The elf has reached the finish line: it stands still.
  void stopAtLine();

 protected:
  objDuendeCorredor();
  /// Shows one of two looks, one half each, and starts at `speed`.
  void startRacing(const char* look, const char* otherLook, double speed);
  /// The name drawn on the tag; empty for a kind without a tag.
  [[nodiscard]] virtual std::string name() const { return {}; }

  void touchSnowball(objBola& ball);
  void touchBank(objBordePista& bank);
};

class objDuendeEnReno : public objDuendeCorredor {
  NV_CLASS(objDuendeEnReno, objDuendeCorredor)
 public:
  static constexpr double kSpeed = 2;
  objDuendeEnReno();
  void onCreate() override { startRacing("sprDuendeReno", "sprDuendeTrineoDos", kSpeed); }

 protected:
  [[nodiscard]] std::string name() const override;

 private:
  void touchSanta(objSantaCarreras& santa);
  void touchSleighElf(objTrineoDuendeCarreras& elf);
};

class objTrineoDuendeCarreras : public objDuendeCorredor {
  NV_CLASS(objTrineoDuendeCarreras, objDuendeCorredor)
 public:
  static constexpr double kSpeed = 1;
  objTrineoDuendeCarreras();
  void onCreate() override { startRacing("sprDuendeTrineo", "sprDuendeTrineoDos", kSpeed); }

 protected:
  [[nodiscard]] std::string name() const override;

 private:
  void touchSanta(objSantaCarreras& santa);
  void touchReindeerElf(objDuendeEnReno& elf);
};

class objTrineoDuendeCarrerasDos : public objDuendeCorredor {
  NV_CLASS(objTrineoDuendeCarrerasDos, objDuendeCorredor)
 public:
  static constexpr double kSpeed = 1;
  static constexpr const char* kLook = "sprDuendeTrineoDos";
  static constexpr race::ContactSteps kFromSantaDos{0.8, 2.5};
  objTrineoDuendeCarrerasDos();
  void onCreate() override { startRacing(kLook, kLook, kSpeed); }

 private:
  void touchSanta(objSantaCarreras& santa);
};

}  // namespace nevoria
