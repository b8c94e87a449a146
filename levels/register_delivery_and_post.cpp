#include "levels/register_delivery_and_post.hpp"

#include <functional>
#include <string>

#include "core/nevoria.hpp"
#include "levels/gift_delivery/delivery_look.hpp"
#include "levels/gift_delivery/obj_creador_casas.hpp"
#include "levels/gift_delivery/obj_entendido3.hpp"
#include "levels/gift_delivery/obj_exito.hpp"
#include "levels/gift_delivery/obj_limite_base.hpp"
#include "levels/gift_delivery/obj_menu3.hpp"
#include "levels/gift_delivery/obj_pausa3.hpp"
#include "levels/gift_delivery/obj_tecla_base.hpp"
#include "levels/gift_delivery/obj_tira_regalos.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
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

namespace nevoria {

namespace {

void registerDeliveryClasses(rt::ClassRegistry& c) {
  c.add<objPausa3>();
  c.add<objEntendido3>();
  c.add<objMenu3>();
  c.add<objTrineoSanta>();
  c.add<objTiraRegalos>();
  c.add<objExito>();
  c.add<objCreadorCasas>();
  c.add<objLimitador>();
  c.add<objLimitadorAbajo>();
  c.add<objDerecho>();
  c.add<objIzquierdo>();
  c.add<objBUp>();
  c.add<objBLeft>();
  c.add<objBRight>();
  c.add<objBDown>();
  c.add<objBEnter>();
}

void registerPostClasses(rt::ClassRegistry& c) {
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

template <class T>
rt::Placement at() {
  return rt::Placement{T::classInfo().name, T::kX, T::kY, {}, {}};
}

// One fixed screen over a town that scrolls by. The keys and the controller
// come before the starter, which freezes them; the limits keep the sleigh
// between the sky and the ground (see objLimiteBase).
void declareDelivery(Nevoria& game, const delivery::DeliveryScene& scene) {
  rt::SceneDecl& s = *game.engine().sceneDecl(std::string(scene.scene));
  s.layers = {rt::LayerDecl{scene.background, scene.background, 0}};
  s.layout = {
      at<objBUp>(),       at<objBLeft>(),
      at<objBRight>(),    at<objBDown>(),
      at<objBEnter>(),    rt::Placement{"objMenu3", 0, 0, {}, {}},
      at<objLimitador>(), at<objLimitadorAbajo>(),
      at<objDerecho>(),   rt::Placement{"objPausa3", 0, 0, {}, {}},
  };
}

// The town is wider than the screen: Santa waits by the post office on the
// left, the workshop is on the right. The view opens over the workshop's
// side, where the elf starts, and follows the elf from then on.
void declarePostOffice(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl(post::kScene);
  s.width = post::kTownWidth;
  s.viewX = post::kStartViewX;
  s.viewY = 0;
  s.followClass = objDuendeCartas::classInfo().name;
  s.borderX = post::kFollowBorder;
  s.borderY = 0;
  s.layers = {rt::LayerDecl{"bCorreo", "bCorreo", 0}};
  s.layout = {
      rt::Placement{"objIniciadorCartas", 0, 0, {}, {}},
      rt::Placement{"objLetrerosCorreo", 0, 0, {}, {}},
  };
}

}  // namespace

void registerDeliveryAndPost(Nevoria& game) {
  rt::ClassRegistry& classes = game.engine().classes();
  registerDeliveryClasses(classes);
  registerPostClasses(classes);
  for (const delivery::DeliveryScene& scene : delivery::kScenes) declareDelivery(game, scene);
  declarePostOffice(game);
}

}  // namespace nevoria
