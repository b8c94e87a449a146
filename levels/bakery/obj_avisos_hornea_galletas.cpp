/*
 * Builds a notice whose language is settled when it is shown.
 */
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"

namespace nevoria {

void objAvisosHorneaGalletas::show(const GameObject& by, const frame::ImagePair& images) {
  auto* notice = by.engine().create<objAvisosHorneaGalletas>(kX, kY);
  notice->setImage(by.pick(images.spanish, images.english));
  notice->setScale(kScale);
}

void objAvisosHorneaGalletas::onDraw(rt::Painter& p) const {
  // The panel goes first so that the words land on top of it.
  p.stretched(kPanel, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.self();
}

}  // namespace nevoria
