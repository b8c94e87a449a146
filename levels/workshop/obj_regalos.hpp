#pragma once
// The gifts on the belt: the present objregalos and the toy objRegalo2,
// twins that differ only in their first look (the base objRegaloCinta
// holds what they share). From its creation a gift sparkles for 8 frames,
// shows its look, starts riding right at 7 pixels per frame 5 frames later
// and sparkles again from frame 59. Touching the belt's end removes every
// gift of its kind.
//  - A tap on a gift (only while play runs and Santa is active) sends Santa
//    to fetch it, or, when he already carries one, shows the message that
//    he is full (the clock goes on meanwhile).
//  - A gift that goes (picked up or at the belt's end) stops Santa, facing
//    front, when he is walking left (his direction strictly between 160°
//    and 200°).
// The looks the spawner gives them later are only for the eye.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objDestruyeRegalos;

class objRegaloCinta : public GameObject {
  NV_CLASS(objRegaloCinta, GameObject)
 public:
  static constexpr const char* kSparkle = "sprEfecto";
  static constexpr double kAppearSparkleSpeed = 11;
  static constexpr double kVanishSparkleSpeed = 3;
  static constexpr double kLookAt = 8;     // frames after creation
  static constexpr double kRideAfter = 5;  // frames after the look
  static constexpr double kVanishAt = 59;  // frames after creation
  static constexpr double kBeltSpeed = 7;
  static constexpr const char* kHorseLook = "sprCaballito";
  static constexpr const char* kDollLook = "sprMuneca";
  // The message that Santa already carries a gift.
  static constexpr const char* kFullEs = "sprSantaLleno";
  static constexpr const char* kFullEn = "sprSantaLleno_en";
  static constexpr double kFullX = 625, kFullY = 225;
  static constexpr double kFullOkX = 510, kFullOkY = 260;

  objRegaloCinta();
  void onCreate() override;
  void onTimer(int n) override;
  void onPress(int touch) override;
  void onDestroy() override;
  void describe(rt::FieldSink& sink) const override;

  /// Shows a new look at once; it stays the gift's look.
  void takeLook(const std::string& image);
  /// Removes every gift of this one's kind (this one too).
  virtual void removeItsKind() = 0;

 protected:
  explicit objRegaloCinta(const char* firstLook) : objRegaloCinta() { look_ = firstLook; }

 private:
  void touchBeltEnd(objDestruyeRegalos& end);

  std::string look_;
  std::string santalleno_;
};

/// The present: first look sprRegalo.
class objregalos : public objRegaloCinta {
  NV_CLASS(objregalos, objRegaloCinta)
 public:
  static constexpr const char* kLook = "sprRegalo";
  objregalos() : objRegaloCinta(kLook) {}
  void removeItsKind() override;
};

/// The toy: first look sprOso, a teddy bear.
class objRegalo2 : public objRegaloCinta {
  NV_CLASS(objRegalo2, objRegaloCinta)
 public:
  static constexpr const char* kLook = "sprOso";
  objRegalo2() : objRegaloCinta(kLook) {}
  void removeItsKind() override;
};

}  // namespace nevoria
