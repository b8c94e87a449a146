#pragma once
// objSantaGalletas: cookie night's Santa. He comes out of the fireplace
// growing: made at scale 0.4 flying at 25 pixels a frame toward (725, 308)
// (the heading fixed then), he grows by 0.2 every 2 frames up to 1.4 and,
// 12 frames after he was made, stops at scale 2. Five frames later the
// first light marker appears. Tapping a marker sends him to the marker's x
// on the marker line at 11 pixels a frame; reaching it he stops:
//  - at the first marker's place he leaves the gifts (Ho ho ho) and the
//    second marker appears 8 frames later;
//  - at the second marker's place the eating phase begins: the eat prompt,
//    the cookie and milk buttons, and the clock starts.
// He holds the clock's count (Tiempo, 15 steps) and the cookies eaten.
// GameState.score counts the markers reached; GameState.lives is 0.
//
// His collision box is a 30 × 30 box round his middle (60 × 60 at his full
// scale), not his whole image: at scale 2 his image is 144 pixels wide and
// would already cover the first marker where his flight ends, so the
// marker would count as reached before the player tapped it.

#include <string>

#include "core/game_object.hpp"
#include "levels/shared/suit_images.hpp"

namespace nevoria {

class objIndicadorLuz;
class objPared;

class objSantaGalletas : public GameObject {
  NV_CLASS(objSantaGalletas, GameObject)
 public:
  static constexpr const char* kBodyMask = "sprGalletaMarcador";
  static constexpr double kFlightSpeed = 25;
  static constexpr double kFirstScale = 0.4;
  /// The scales that timers 1 to 5 give him.
  static constexpr double kGrowScales[] = {0.6, 0.8, 1.0, 1.2, 1.4};
  static constexpr double kGrowEvery = 2;  // frames
  static constexpr double kFullScale = 2;
  static constexpr double kFirstMarkerAfter = 5;
  static constexpr double kSecondMarkerAfter = 8;
  static constexpr double kWalkSpeed = 11;
  static constexpr double kWalkAnimation = 4;
  static constexpr double kEatingAnimation = 1;
  static constexpr double kClockSteps = 15;

  objSantaGalletas();
  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  /// Heads for (x, marker line); faces left or right, animated, by the direction.
  void walkTo(double x);

  // The clock's count and the cookies eaten, which the clock and the milk
  // button read and move.
  double Tiempo = kClockSteps;
  double GalletasComidas = 0;

 private:
  void reachMarker(objIndicadorLuz& marker);
  void touchWall(objPared& wall);
  void pose(const std::string& image, double speed);

  SuitImages suit_;
};

}  // namespace nevoria
