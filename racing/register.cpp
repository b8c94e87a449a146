#include "core/nevoria.hpp"
#include "racing/register.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_borde_pista.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_controlador_velocidad.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "racing/obj_creador_regalos_carreras.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_entendido_carreras.hpp"
#include "racing/obj_iniciador_carreras.hpp"
#include "racing/obj_iniciador_carreras_background.hpp"
#include "racing/obj_iniciar_carreras.hpp"
#include "racing/obj_meta.hpp"
#include "racing/obj_muestra_resultados_carrera.hpp"
#include "racing/obj_puntaje.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "racing/obj_santa_carreras.hpp"
#include "racing/obj_selecciona_personaje.hpp"
#include "racing/obj_select_personaje.hpp"
#include "racing/race_scenes.hpp"
#include "racing/race_track.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objIniciadorCarreras>();
  c.add<objEntendidoCarreras>();
  c.add<objSantaCarreras>();
  c.add<objDuendeEnReno>();
  c.add<objTrineoDuendeCarreras>();
  c.add<objTrineoDuendeCarrerasDos>();
  c.add<objControladorVelocidad>();
  c.add<objPuntaje>();
  c.add<objCreadorRegalosCarreras>();
  c.add<objRegalosCarrera>();
  c.add<objCreadorBolas>();
  c.add<objBola>();
  c.add<objBotonTurbo>();
  c.add<objIniciadorCarrerasBackground>();
  c.add<objMeta>();
  c.add<objBordePista>();
  c.add<objSeleccionaPersonaje>();
  c.add<objSelectSanta>();
  c.add<objSelectSantaIce>();
  c.add<objSelectSantaFrozen>();
  c.add<objSelectDuendeRenoIce>();
  c.add<objSelectDuendeIce>();
  c.add<objSelectDuendeDosIce>();
  c.add<objIniciarCarreras>();
  c.add<objMuestraResultadosCarrera>();
}

// A race scene (race_track.hpp has the numbers and why): the music; the
// finish line and the snow banks, made before the racers so that the line
// hears of every arrival before the racers move on; the starter last.
void raceScene(Nevoria& game, const char* name) {
  using namespace race::track;
  rt::SceneDecl& s = *game.engine().sceneDecl(name);
  s.width = kLength;
  s.height = rt::kViewHeight;
  s.viewX = 0;
  s.viewY = 0;
  s.followClass = "objSantaCarreras";
  s.borderX = kViewBorder;
  s.borderY = 0;
  s.layers = {rt::LayerDecl{race::kLayer, "C_Background", 0}};
  s.onCreate = nullptr;
  s.layout.clear();
  s.layout.push_back(rt::Placement{"objSonidoCarreras", 0, 0, {}, {}});
  s.layout.push_back(rt::Placement{
      "objMeta", kFinishX, kFinishY, {}, [](rt::Instance& i) { i.setScale(1, kFinishScaleY); }});
  auto bank = [&s](double x, double y, bool seen) {
    s.layout.push_back(
        rt::Placement{"objBordePista", x, y, {}, [seen](rt::Instance& i) { i.setVisible(seen); }});
  };
  for (double x = 0; x <= kBanksEndX; x += kBankStep) {
    bank(x, kFarBankY, false);  // along the tree line
    bank(x, kNearBankY, true);  // along the fence
  }
  for (double x = 0; x <= kRidgeEndX; x += kBankStep) bank(x, kRidgeY, true);
  s.layout.push_back(rt::Placement{"objIniciadorCarreras", 0, 0, {}, {}});
}

// The cup hub: the select's dark panel fills the upper two thirds with the
// character rows and the preview; under it the back button on the left and
// the Go button on the right.
constexpr double kPreviewX = 450, kPreviewY = 285;
constexpr double kGoX = 740, kGoY = 430, kGoScale = 0.6;
constexpr double kBackX = 140, kBackY = 430, kBackScale = 0.75;

void cupHubScene(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl(race::kCupHubScene);
  s.layers = {rt::LayerDecl{"bCopaSanta", "bCopaSanta", 0}};
  s.layout.clear();
  s.layout.push_back(rt::Placement{"objSonidoCopa", 0, 0, {}, {}});
  s.layout.push_back(rt::Placement{"objBanner", 0, 0, {}, {}});
  s.layout.push_back(rt::Placement{"objSeleccionaPersonaje", kPreviewX, kPreviewY, {}, {}});
  s.layout.push_back(
      rt::Placement{"objIniciarCarreras", kGoX, kGoY, {}, [](rt::Instance& i) { i.setScale(kGoScale); }});
  s.layout.push_back(
      rt::Placement{"objRegresar", kBackX, kBackY, {}, [](rt::Instance& i) { i.setScale(kBackScale); }});
}

}  // namespace

void registerRacing(Nevoria& game) {
  registerClasses(game.engine().classes());
  raceScene(game, race::kStoryScene);
  for (const char* cup : frame::kCupRaceScenes) raceScene(game, cup);
  cupHubScene(game);
}

}  // namespace nevoria
