/*
 * Makes the gift delivery known to the engine: its classes first, then one scene for each row of
 * kScenes. The two scenes share one layout and differ in name and background; the level number is
 * looked up from the scene's name when a delivery is won.
 */
#include "levels/gift_delivery/register.hpp"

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
#include "levels/shared/level_scene.hpp"

namespace nevoria {

namespace {

// Only the concrete classes are listed; objLimiteBase and objTeclaBase have protected constructors
// and serve through their children.
void registerClasses(rt::ClassRegistry& c) {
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

// Takes name and position from the class itself, so T needs kX and kY. objIzquierdo has neither,
// as the sleigh creates it after flying in.
template <class T>
rt::Placement at() {
  return levels::place(T::classInfo().name, T::kX, T::kY);
}

// One fixed screen over a town that scrolls by. The keys and the controller
// come before the starter, which freezes them; the limits keep the sleigh
// between the sky and the ground (see objLimiteBase).
void declareScene(rt::Engine& engine, const delivery::DeliveryScene& scene) {
  rt::SceneDecl* s = levels::levelScene(engine, scene.scene);
  // Without a declaration to fill, this scene is skipped and the loop goes on to the next.
  if (s == nullptr) return;
  s->layers = {rt::LayerDecl{scene.background, scene.background, 0}};
  s->layout = {
      at<objBUp>(),       at<objBLeft>(),
      at<objBRight>(),    at<objBDown>(),
      at<objBEnter>(),    levels::place("objMenu3", 0, 0),
      at<objLimitador>(), at<objLimitadorAbajo>(),
      at<objDerecho>(),   levels::place("objPausa3", 0, 0),
  };
}

}  // namespace

void registerGiftDelivery(Nevoria& game) {
  registerClasses(game.engine().classes());
  for (const delivery::DeliveryScene& scene : delivery::kScenes) declareScene(game.engine(), scene);
}

}  // namespace nevoria
