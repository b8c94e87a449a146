/*
 * Creates the late elf before the scaling loop, so the newcomer is shrunk together with those
 * already walking.
 */
#include "levels/take_off/obj_duende_pequeno.hpp"

#include "levels/village/obj_duende.hpp"

namespace nevoria {

void objDuendePequeno::onTimer(int n) {
  if (n != 0) return;
  rt::Engine& e = engine();
  e.create<objDuende>(kElfX, kElfY);
  for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) elf->setScale(kElfScale);
}

}  // namespace nevoria
