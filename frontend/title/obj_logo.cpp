/*
 * Picks the logo image at creation; objIdioma replaces it when the language changes.
 */
#include "frontend/title/obj_logo.hpp"

#include "frontend/title/title_look.hpp"

namespace nevoria {

void objLogo::onCreate() {
  setImage(title::languageImage<objLogo>(spanish()));
  setDepth(title::kLogoDepth);
}

}  // namespace nevoria
