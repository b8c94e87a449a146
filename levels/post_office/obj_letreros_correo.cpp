/*
 * Picks both sign texts once, on creation, and draws the stored strings at fixed places in the
 * town, so they scroll with it.
 */
#include "levels/post_office/obj_letreros_correo.hpp"

#include "core/words.hpp"

namespace nevoria {

namespace {
constexpr Words kWorkshop{"Taller", "Workshop"};
constexpr Words kPostOffice{"Correo", "Mail"};
}  // namespace

void objLetrerosCorreo::onCreate() {
  workshop_ = pick(kWorkshop.es, kWorkshop.en);
  postOffice_ = pick(kPostOffice.es, kPostOffice.en);
}

void objLetrerosCorreo::onDraw(rt::Painter& p) const {
  p.text(kWorkshopX, kWorkshopY, workshop_, kFont);
  p.text(kPostOfficeX, kPostOfficeY, postOffice_, kFont);
}

}  // namespace nevoria
