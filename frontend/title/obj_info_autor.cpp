#include "frontend/title/obj_info_autor.hpp"

namespace nevoria {

// Read at drawing time, so the credit follows the language button at once.
void objInfoAutor::onDraw(rt::Painter& p) const {
  p.text(x(), y(), spanish() ? kCreditEs : kCreditEn, "fWinterMini", rt::kBlack);
}

}  // namespace nevoria
