#include "levels/bakery/register.hpp"

#include "core/nevoria.hpp"
#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_btn_decorar.hpp"
#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_btn_mezcla_harina.hpp"
#include "levels/bakery/obj_crea_duendes_galletas.hpp"
#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_entendido_hornea.hpp"
#include "levels/bakery/obj_iniciador_hornea.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "levels/shared/level_scene.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objIniciadorHornea>();
  c.add<objEntendidoHornea>();
  c.add<objBtnMezclaHarina>();
  c.add<objBtnHornea>();
  c.add<objBtnDecorar>();
  c.add<objOrdenes>();
  c.add<objCreaDuendesGalletas>();
  c.add<objDuendeGalletas>();
  c.add<objDuendeGalletasIzq>();
  c.add<objAvisosHorneaGalletas>();
  c.add<objMezclando>();
  c.add<objHorneando>();
  c.add<objDecorando>();
}

// The bakery kitchen, 900 × 506, seen whole: the stations on the dark board
// at the left, the elves' row in the middle (y 315, x 300 to 650), the
// status panels on the right, the animations on the counter below. Its
// starter plays the level's music itself.
void declareScene(rt::Engine& engine) {
  rt::SceneDecl* s = levels::fixedScene(engine, bakery::kScene, "bGalletas");
  if (s == nullptr) return;
  s->layout = {levels::place("objIniciadorHornea", 0, 0)};
}

}  // namespace

void registerBakery(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
