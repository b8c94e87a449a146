/*
 * Gives the walking elves their image, speed and depth, and moves them aside from Santa. The base
 * constructor registers the contact, so both directions share it.
 */
#include "levels/village/obj_duende.hpp"

#include "levels/village/obj_santa_aventura.hpp"
#include "racing/racer_contact.hpp"

namespace nevoria {

objDuendeCaminante::objDuendeCaminante() {
  onCollision(&objDuendeCaminante::touchSanta);
}

void objDuendeCaminante::touchSanta(objSantaAventura& santa) {
  race::pushAway(*this, santa, race::ContactSteps{kNudge, kNudge});
}

void objDuende::onCreate() {
  setImage(kImage);
  setHspeed(kSpeed);
}

void objDuende::onStep() {
  if (engine().inScene(kLandingScene)) {
    // The base step is left out here because it would replace this fixed depth with minus y.
    setDepth(kLandingDepth);
  } else {
    objDuendeCaminante::onStep();
  }
}

void objDuendeIzq::onCreate() {
  setImage(kImage);
  setHspeed(-kSpeed);
}

}  // namespace nevoria
