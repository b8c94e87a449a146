/*
 * Picks the two sign names by language once, on creation, and writes them on the town each time it
 * is drawn.
 */
#include "levels/post_office/obj_letreros_correo.hpp"

namespace nevoria {

namespace {
struct Words {
  const char* spanish;
  const char* english;
};
constexpr Words kWorkshop{"Taller", "Workshop"};
constexpr Words kPostOffice{"Correo", "Mail"};
}  // namespace

void objLetrerosCorreo::onCreate() {
  // A later change of language leaves both names as picked here.
  workshop_ = pick(kWorkshop.spanish, kWorkshop.english);
  postOffice_ = pick(kPostOffice.spanish, kPostOffice.english);
}

void objLetrerosCorreo::onDraw(rt::Painter& p) const {
  p.text(kWorkshopX, kWorkshopY, workshop_, kFont);
  p.text(kPostOfficeX, kPostOfficeY, postOffice_, kFont);
}

}  // namespace nevoria
