/*
 * Drives the computer racers. Each kind's onCreate goes through startRacing, which sets its look
 * and a forward speed that holds until stopAtLine. After that the collision handlers registered in
 * the constructors do the work: they remove touched snowballs, or pass the contact steps for what
 * was touched to race::pushAway. The base class also draws the elf, with a tag when the kind's
 * name() gives text.
 */
#include "racing/obj_duende_corredor.hpp"

#include "core/game_state.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_borde_pista.hpp"
#include "racing/obj_santa_carreras.hpp"
#include "racing/race_scenes.hpp"

namespace nevoria {

objDuendeCorredor::objDuendeCorredor() {
  // Registered in the base constructor, so all three kinds clear snowballs; each kind adds its own
  // further contacts.
  onCollision(&objDuendeCorredor::touchSnowball);
}

void objDuendeCorredor::startRacing(const char* look, const char* otherLook, double speed) {
  // A kind with a single look passes it twice, so either draw gives the same picture.
  race::showRacerLook(*this, engine().random().range(0, 1) == 0 ? look : otherLook);
  setImageSpeed(kAnimation);
  setHspeed(speed);
}

void objDuendeCorredor::stopAtLine() {
  // Only speed and animation stop. The contact handlers stay registered, so a stopped elf can
  // still be pushed.
  setHspeed(0);
  setImageSpeed(0);
}

void objDuendeCorredor::touchSnowball(objBola& ball) {
  ball.destroy();
}

void objDuendeCorredor::touchBank(objBordePista& bank) {
  race::pushAway(*this, bank, kFromBank);
}

// The tags show in the cup races: not in the story race, not in the Xtreme run.
void objDuendeCorredor::onDraw(rt::Painter& p) const {
  const std::string tag = name();
  const rt::Engine& e = engine();
  // An elf at 200, 150 gets its box at 182, 101 and its name at 185, 100.
  if (!tag.empty() && !e.inScene(race::kStoryScene) && !e.inScene(race::kXtremeScene)) {
    p.stretched(kTagImage, 0, x() + kTagDx, y() + kTagDy, kTagW, kTagH);
    p.text(x() + kNameDx, y() + kNameDy, tag, kNameFont, rt::kWhite);
  }
  // Drawn after the tag, so the elf covers it where they overlap.
  p.self();
}

objDuendeEnReno::objDuendeEnReno() {
  onCollision(&objDuendeEnReno::touchSanta);
  onCollision(&objDuendeEnReno::touchSleighElf);
  onCollision(&objDuendeEnReno::touchBank);
}

std::string objDuendeEnReno::name() const {
  return state().nombreduendeEnReno;
}

void objDuendeEnReno::touchSanta(objSantaCarreras& santa) {
  race::pushAway(*this, santa, kFromSanta);
}

// Handles this elf's side of the contact only; the sleigh elf has its own handler,
// touchReindeerElf.
void objDuendeEnReno::touchSleighElf(objTrineoDuendeCarreras& elf) {
  race::pushAway(*this, elf, kFromElf);
}

objTrineoDuendeCarreras::objTrineoDuendeCarreras() {
  onCollision(&objTrineoDuendeCarreras::touchSanta);
  onCollision(&objTrineoDuendeCarreras::touchReindeerElf);
  onCollision(&objTrineoDuendeCarreras::touchBank);
}

std::string objTrineoDuendeCarreras::name() const {
  return state().nombreduendeCarreras;
}

void objTrineoDuendeCarreras::touchSanta(objSantaCarreras& santa) {
  race::pushAway(*this, santa, kFromSanta);
}

void objTrineoDuendeCarreras::touchReindeerElf(objDuendeEnReno& elf) {
  race::pushAway(*this, elf, kFromElf);
}

objTrineoDuendeCarrerasDos::objTrineoDuendeCarrerasDos() {
  onCollision(&objTrineoDuendeCarrerasDos::touchSanta);
}

void objTrineoDuendeCarrerasDos::touchSanta(objSantaCarreras& santa) {
  race::pushAway(*this, santa, kFromSantaDos);
}

}  // namespace nevoria
