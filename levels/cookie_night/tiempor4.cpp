#include "levels/cookie_night/tiempor4.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_boton_leche1.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

struct Words {
  const char* spanish;
  const char* english;
};
constexpr Words kTimeWord{"Tiempo", "Time"};
constexpr Words kCookiesWord{"Galletas comidas", "Eaten cookies"};

// The sounds of the eating phase, which the win cuts short.
constexpr const char* kEatingSound = "soundComerGalletas";
constexpr const char* kDrinkingSound = "soundTomarLeche";

// The score line, in scene coordinates.
constexpr const char* kFont = "fWinter";
constexpr double kTimeWordX = 808, kTimeValueX = 857, kCookiesWordX = 605, kCookiesValueX = 712, kLineY = 18;
constexpr const char* kClockIcon = "sprRelojMarcador";
constexpr double kClockIconX = 793, kClockIconY = 32;
constexpr const char* kCookieIcon = "sprGalletaMarcador";
constexpr double kCookieIconX = 584, kCookieIconY = 30;

// The end panels.
constexpr double kTimeUpX = 480, kTimeUpY = 160;
constexpr double kLoseRetryX = 450, kLoseRetryY = 250;
constexpr double kWinX = 440, kWinY = 120;
constexpr double kWinRetryX = 400, kWinRetryY = 220;
constexpr double kNextX = 520, kNextY = 220;

}  // namespace

void Tiempor4::onCreate() {
  tiempo_text_ = pick(kTimeWord.spanish, kTimeWord.english);
  galletas_text_ = pick(kCookiesWord.spanish, kCookiesWord.english);
  ganar_ = levels::languageImage(*this, levels::kWinImages);
  seacabo_ = levels::languageImage(*this, levels::kTimeUpImages);
}

void Tiempor4::onTimer(int n) {
  if (n != 0) return;
  setTimer(0, kTick);
  if (auto* santa = engine().first<objSantaGalletas>()) santa->Tiempo -= 1;
}

void Tiempor4::onStep() {
  const objSantaGalletas* santa = engine().first<objSantaGalletas>();
  if (santa == nullptr) return;
  if (santa->Tiempo <= 0) {
    lose();
  } else if (santa->GalletasComidas >= kCookiesToWin) {
    win();
  }
}

void Tiempor4::removePlay() {
  rt::Engine& e = engine();
  e.removeAll<objBotonGalletas1>();
  e.removeAll<objBotonLeche1>();
  destroy();
}

void Tiempor4::lose() {
  rt::Engine& e = engine();
  levels::dimScreen(e, cookie_night::kDimDepth);
  e.removeAll<objSantaGalletas>();
  levels::placeWithImage<objAviso>(e, kTimeUpX, kTimeUpY, seacabo_, cookie_night::kPanelDepth);
  levels::placeAt<objReiniciar>(e, kLoseRetryX, kLoseRetryY, cookie_night::kPanelButtonDepth);
  removePlay();
}

void Tiempor4::win() {
  rt::Engine& e = engine();
  stopSound(kEatingSound);
  stopSound(kDrinkingSound);
  levels::dimScreen(e, cookie_night::kDimDepth);
  e.removeAll<objSantaGalletas>();
  levels::placeWithImage<objAviso>(e, kWinX, kWinY, ganar_, cookie_night::kPanelDepth);
  winStoryLevel(*this, cookie_night::kStoryLevel);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objReiniciar>(e, kWinRetryX, kWinRetryY, cookie_night::kPanelButtonDepth);
  levels::placeAt<objSiguiente>(e, kNextX, kNextY, cookie_night::kPanelButtonDepth);
  playSound("soundMerryChristmas");
  removePlay();
}

void Tiempor4::onDraw(rt::Painter& p) const {
  const objSantaGalletas* santa = engine().first<objSantaGalletas>();
  p.text(kTimeWordX, kLineY, tiempo_text_, kFont, rt::kWhite);
  p.image(kClockIcon, 0, kClockIconX, kClockIconY);
  p.image(kCookieIcon, 0, kCookieIconX, kCookieIconY);
  p.text(kCookiesWordX, kLineY, galletas_text_, kFont, rt::kWhite);
  if (santa == nullptr) return;
  p.number(kCookiesValueX, kLineY, santa->GalletasComidas, kFont, rt::kWhite);
  p.number(kTimeValueX, kLineY, santa->Tiempo, kFont, rt::kWhite);
}

void Tiempor4::describe(rt::FieldSink& sink) const {
  sink.text("tiempo_text", tiempo_text_);
  sink.text("galletas_text", galletas_text_);
  sink.text("ganar", ganar_);
  sink.text("seacabo", seacabo_);
}

}  // namespace nevoria
