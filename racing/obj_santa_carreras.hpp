#pragma once
// objSantaCarreras: the player's race sleigh.
//  - It rides at speed 4 and the stick steers it on top of that, along and
//    across the track at once (at most 1.5 and 2 px per frame), only while
//    the stick is pushed sideways at all (ControlMovimientoX not 0).
//  - A snowball brakes it to 2 for 17 frames (not during the turbo) and
//    clears every snowball; a gift clears every gift and counts once; the
//    third gift starts the race's one turbo. During the turbo each turbo
//    key press adds 0.35 to its speed, and each contact step it takes
//    costs 0.25 of it.
//  - Touching an elf or a snow bank pushes it away (racer_contact).
//  - At the finish line (objMeta tells it) it wins the story race, or in a
//    cup race stops and gives up the stick.
// Its image is its racing skin's race image, the skin's turbo image while
// the turbo runs.

#include <string>

#include "core/game_object.hpp"
#include "racing/racer_contact.hpp"
#include "racing/turbo_rider.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objBola;
class objBordePista;
class objDuendeEnReno;
class objRegalosCarrera;
class objTrineoDuendeCarreras;

class objSantaCarreras : public GameObject, public TurboRider {
  NV_CLASS(objSantaCarreras, GameObject)
 public:
  void* hook(HookId id) override { return offer<TurboRider>(id, this); }
  static constexpr double kSpeed = 4;
  static constexpr double kSteerAlong = 1.5;
  static constexpr double kSteerAcross = 2;
  static constexpr double kStickReachX = 55;
  static constexpr double kStickReachY = 54;
  static constexpr double kBrakedSpeed = 2;
  static constexpr double kBrakeFrames = 17;
  static constexpr int kGiftsForTurbo = 3;
  static constexpr double kTurboPress = 0.35;
  static constexpr double kTurboContactLoss = 0.25;
  static constexpr double kTurboButtonScale = 0.38;
  static constexpr int kTurboKey = rt::keys::kEnter;
  /// Without the stick (after a cup arrival) a sleigh above this y drops to kParkY.
  static constexpr double kParkAbove = 280;
  static constexpr double kParkY = 310;
  // What pushes the sleigh (vertical, horizontal), per frame of contact.
  static constexpr race::ContactSteps kFromReindeerElf{1, 4};
  static constexpr race::ContactSteps kFromSleighElf{1, 6};
  static constexpr race::ContactSteps kFromBank{1.25, 0};
  // The win panel, from the view's corner.
  static constexpr double kPanelDx = 440, kPanelDy = 120;
  static constexpr double kRetryDx = 400, kNextDx = 520, kButtonsDy = 220;
  static constexpr double kDimDepth = -9, kPanelDepth = -10;
  /// The common win message, Spanish and English.
  static constexpr const char* kWinImage[] = {"sprGanaste", "sprGanaste_en"};
  /// What Santa says on reaching the line.
  static constexpr const char* kArrivalSound = "soundSantaHohoho";
  /// What Santa says on taking a gift, one of the two at random.
  static constexpr const char* kGiftSounds[] = {"soundSantaHohoho", "soundMerryChristmas"};

  objSantaCarreras();
  void onCreate() override;
  void onStep() override;
  void onKeyPress(int code) override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  /// The story race: the sleigh reached the line first.
  void winRace();
  /// A cup race: the sleigh stops on the line...
  void stopAtLine();
  /// ...and, once its arrival is scored, gives up the stick; the spawners,
  /// the gifts, the snowballs and the turbo button go (a turbo that was
  /// running ends without its timer: its look and music stay).
  void leaveCupRace();
  /// A cup race ended before the sleigh crossed: it stops where it is and
  /// leaves the race as on arriving, without a word.
  void outOfCupRace();

  void turboBegins() override;
  void turboEnds() override;

  double controlActivo = 1;
  double turboActivo = 0;
  std::string trineo;
  std::string ganaste;

 private:
  void touchReindeerElf(objDuendeEnReno& elf);
  void touchSleighElf(objTrineoDuendeCarreras& elf);
  void touchBank(objBordePista& bank);
  void touchSnowball(objBola& ball);
  void touchGift(objRegalosCarrera& gift);
  void contact(const rt::Instance& other, race::ContactSteps steps);
  void steer();
  void startTurbo();
  void stop();
};

}  // namespace nevoria
