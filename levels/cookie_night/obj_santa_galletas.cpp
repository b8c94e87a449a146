/*
 * Drives Santa through cookie night: timers carry him from his entrance to the first marker, taps
 * on the markers start his walks, and collisions end them. Timers 1 to 6 each arm the next one,
 * while timer 8 is armed only by reaching the first marker's place. Reaching the second place
 * makes the eating buttons and starts the clock, which work on the counts he holds.
 */
#include "levels/cookie_night/obj_santa_galletas.hpp"

#include "core/game_state.hpp"
#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_boton_leche1.hpp"
#include "levels/cookie_night/obj_emergente.hpp"
#include "levels/cookie_night/obj_indicador_luz.hpp"
#include "levels/cookie_night/obj_regalos_dejar.hpp"
#include "levels/cookie_night/tiempor4.hpp"
#include "levels/shared/obj_pared.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
// Timers 1 to 5 grow him; 6 ends the flight; 7 and 8 bring the markers.
constexpr int kFirstGrowTimer = 1;
constexpr int kLastGrowTimer = 5;
constexpr int kLandTimer = 6;
constexpr int kFirstMarkerTimer = 7;
constexpr int kSecondMarkerTimer = 8;
// Directions that face him left (this and more) or right (this and less).
constexpr double kFacesLeftFrom = 180;
constexpr double kFacesRightTo = 1;
// The eat prompt, the cookie and the milk.
constexpr double kPromptX = 600, kPromptY = 250;
constexpr double kCookieX = 200, kCookieY = 150;
constexpr double kMilkX = 350, kMilkY = 150;
}  // namespace

objSantaGalletas::objSantaGalletas() {
  onCollision(&objSantaGalletas::reachMarker);
  onCollision(&objSantaGalletas::touchWall);
}

void objSantaGalletas::onCreate() {
  playSound("soundTrineo");
  setMaskImage(kBodyMask);
  setScale(kFirstScale);
  setTimer(kFirstGrowTimer, kGrowEvery);
  moveTowards(cookie_night::kFlightTowardX, cookie_night::kFlightTowardY, kFlightSpeed);
  // score and lives belong to the game state, not to this object, so without a reset he would
  // start with whatever they already held.
  state().score = 0;
  Tiempo = kClockSteps;
  state().lives = 0;
  GalletasComidas = 0;
  suit_ = suitImages(state().TrajeSanta);
  pose(suit_.left, 0);
}

void objSantaGalletas::pose(const std::string& image, double speed) {
  setImage(image);
  setImageSpeed(speed);
}

void objSantaGalletas::onTimer(int n) {
  rt::Engine& e = engine();
  if (n >= kFirstGrowTimer && n <= kLastGrowTimer) {
    // Timer n takes entry n - 1 and arms timer n + 1: timer 3 gives scale 1.0 and arms 4. Timer 5
    // arms 6, the landing, so the array needs one entry for each grow timer.
    setScale(kGrowScales[n - kFirstGrowTimer]);
    setTimer(n + 1, kGrowEvery);
  } else if (n == kLandTimer) {
    // About 12 frames at 25 pixels carry him some 300 pixels, twice the 151 to the flight point,
    // so that point sets his heading and not where he lands. A wall can stop him sooner.
    pose(suit_.left, 0);
    setFrame(0);
    stop();
    setScale(kFullScale);
    setTimer(kFirstMarkerTimer, kFirstMarkerAfter);
  } else if (n == kFirstMarkerTimer) {
    e.create<objIndicadorLuz>(cookie_night::kFirstMarkerX, cookie_night::kFirstMarkerY);
  } else if (n == kSecondMarkerTimer) {
    e.create<objIndicadorLuz>(cookie_night::kSecondMarkerX, cookie_night::kSecondMarkerY);
  }
}

void objSantaGalletas::walkTo(double x) {
  moveTowards(x, cookie_night::kMarkerLineY, kWalkSpeed);
  // A direction between the two limits matches neither branch, and he walks on with the image and
  // animation he already had.
  if (direction() >= kFacesLeftFrom) {
    pose(suit_.left, kWalkAnimation);
  } else if (direction() <= kFacesRightTo) {
    pose(suit_.right, kWalkAnimation);
  }
}

void objSantaGalletas::reachMarker(objIndicadorLuz& marker) {
  rt::Engine& e = engine();
  stop();
  state().score += 1;
  pose(suit_.left, 0);
  // The place is recognised by testing his collision box at fixed points, not by asking the
  // marker. The gifts point at x 530 is 14 from the first marker at 516; the cookies point at 297
  // is 7 from the second at 290.
  if (e.placeMeeting<objIndicadorLuz>(*this, cookie_night::kGiftsPlaceX, cookie_night::kPlacesY) != nullptr) {
    playSound("soundSantaHohoho");
    e.create<objRegalosDejar>(cookie_night::kGiftsPlaceX, cookie_night::kPlacesY);
    setTimer(kSecondMarkerTimer, kSecondMarkerAfter);
  }
  if (e.placeMeeting<objIndicadorLuz>(*this, cookie_night::kCookiesPlaceX, cookie_night::kPlacesY) !=
      nullptr) {
    e.create<objEmergente>(kPromptX, kPromptY)->setDepth(cookie_night::kEatingDepth);
    e.create<objBotonGalletas1>(kCookieX, kCookieY)->setDepth(cookie_night::kEatingDepth);
    e.create<objBotonLeche1>(kMilkX, kMilkY)->setDepth(cookie_night::kEatingDepth);
    pose(suit_.back, kEatingAnimation);
    if (auto* clock = e.first<Tiempor4>()) clock->startCounting();
  }
  // Removed only after both tests, since they look for the very marker he has reached. Left in
  // place, it could be reached and scored again.
  marker.destroy();
}

void objSantaGalletas::touchWall(objPared& /*wall*/) {
  // Has to come before stop, because it is given the speed he arrived with.
  engine().moveContactSolid(*this, speed());
  stop();
  pose(suit_.left, 0);
}

void objSantaGalletas::describe(rt::FieldSink& sink) const {
  sink.number("Tiempo", Tiempo);
  sink.number("GalletasComidas", GalletasComidas);
  sink.text("santaFront", suit_.front);
  sink.text("santaBack", suit_.back);
  sink.text("santaLeft", suit_.left);
  sink.text("santaRight", suit_.right);
}

}  // namespace nevoria
