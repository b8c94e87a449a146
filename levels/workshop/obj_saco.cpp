/*
 * The clock's existence is the sign that play runs, and only the sack's x steers the walk.
 */
#include "levels/workshop/obj_saco.hpp"

#include "levels/workshop/obj_santa.hpp"
#include "levels/workshop/obj_tiempo.hpp"

namespace nevoria {

void objSaco::onPress(int /*touch*/) {
  if (!engine().exists<objTiempo>()) return;
  if (auto* santa = engine().first<objSanta>()) santa->walkTo(x());
}

}  // namespace nevoria
