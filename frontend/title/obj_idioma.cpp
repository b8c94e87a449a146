/*
 * Switches the title between Spanish and English. Creation and press arm the same one-frame timer,
 * and switching_ tells onTimer whether to keep the language or change it; apply then swaps the
 * images, updates the game state and saves.
 */
#include "frontend/title/obj_idioma.hpp"

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "frontend/title/obj_cup.hpp"
#include "frontend/title/obj_iniciar.hpp"
#include "frontend/title/obj_logo.hpp"
#include "frontend/title/obj_niveles.hpp"
#include "frontend/title/obj_tienda.hpp"
#include "frontend/title/obj_trineo_extremo.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

namespace {
constexpr const char* kSpanish = "es";
constexpr const char* kEnglish = "en";
}  // namespace

void objIdioma::onCreate() {
  setImage(title::languageImage<objIdioma>(spanish()));
  setTimer(kTimer, kDelay);
}

void objIdioma::onPress(int /*touch*/) {
  click();
  switching_ = true;
  setTimer(kTimer, kDelay);
}

void objIdioma::onTimer(int n) {
  if (n != kTimer) return;
  // Any code but "es" shows English, so switching from it gives Spanish.
  if (switching_) {
    apply(spanish() ? kEnglish : kSpanish);
  } else {
    apply(spanish() ? kSpanish : kEnglish);
  }
}

void objIdioma::apply(const char* language) {
  // Compares the text: == on two const char* would compare addresses instead.
  const bool es = std::string(language) == kSpanish;
  rt::Engine& e = engine();
  title::showLanguage<objIdioma>(e, es);
  title::showLanguage<objIniciar>(e, es);
  title::showLanguage<objLogo>(e, es);
  title::showLanguage<objTienda>(e, es);
  title::showLanguage<objTrineoExtremo>(e, es);
  // This button and the cup button destroy themselves at creation unless their flag is 1, so the
  // same flag guards their images.
  if (state().Niveles == 1) title::showLanguage<objNiveles>(e, es);
  if (state().SantaCup == 1) title::showLanguage<objCup>(e, es);
  // Set before the save call, which is given no language of its own.
  state().LANGUAGE = language;
  save().cambiar_idioma();
}

}  // namespace nevoria
