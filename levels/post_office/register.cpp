#include "levels/post_office/register.hpp"

#include "core/nevoria.hpp"
#include "levels/post_office/obj_avisos_cartas.hpp"
#include "levels/post_office/obj_conversacion_santa.hpp"
#include "levels/post_office/obj_creador_trafico.hpp"
#include "levels/post_office/obj_duende_cartas.hpp"
#include "levels/post_office/obj_entendido_cartas.hpp"
#include "levels/post_office/obj_iniciador_cartas.hpp"
#include "levels/post_office/obj_letreros_correo.hpp"
#include "levels/post_office/obj_metas_cartas.hpp"
#include "levels/post_office/obj_santa_accidente_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "levels/post_office/post_office_look.hpp"
#include "levels/shared/level_scene.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objIniciadorCartas>();
  c.add<objEntendidoCartas>();
  c.add<objDuendeCartas>();
  c.add<objMetasCartas>();
  c.add<objSantaAccidenteCartas>();
  c.add<objConversacionSanta>();
  c.add<objCreadorTrafico>();
  c.add<objTrafico>();
  c.add<objAvisosCartas>();
  c.add<objLetrerosCorreo>();
}

// The town is wider than the screen: Santa waits by the post office on the
// left, the workshop is on the right. The view opens over the workshop's
// side, where the elf starts, and follows the elf from then on.
void declareScene(rt::Engine& engine) {
  rt::SceneDecl* s = levels::levelScene(engine, post::kScene);
  if (s == nullptr) return;
  s->width = post::kTownWidth;
  s->viewX = post::kStartViewX;
  s->viewY = 0;
  s->followClass = objDuendeCartas::classInfo().name;
  s->borderX = post::kFollowBorder;
  s->borderY = 0;
  s->layers = {rt::LayerDecl{"bCorreo", "bCorreo", 0}};
  s->layout = {
      levels::place("objIniciadorCartas", 0, 0),
      levels::place("objLetrerosCorreo", 0, 0),
  };
}

}  // namespace

void registerPostOffice(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
