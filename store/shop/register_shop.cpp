#include "store/shop/register_shop.hpp"

#include "core/nevoria.hpp"
#include "store/shop/obj_acepta_compra.hpp"
#include "store/shop/obj_articulo_tienda.hpp"
#include "store/shop/obj_muestra_datos_tienda.hpp"
#include "store/shop/obj_omitir_compra.hpp"

namespace nevoria {

namespace {

// rTienda on the 900 × 506 screen, laid out like shelves: each category is
// a row of tiles standing under its heading (the headings have fixed
// places), spaced so that the markers of neighbouring tiles never touch:
//  - suits, top left, beside "Santa Suits" and above the band where the
//    two-second notices stand (250..670 across, 100..170 down), so a notice
//    never covers a tile;
//  - ad removal at the top right, under its heading and the coin header;
//  - Santa's sleighs (their pictures below the notices' band), then racing
//    sleighs, each a row on the left;
//  - the cup and the level unlock under "Levels", bottom middle;
//  - the rewarded video (free coins) bottom right, the back button bottom left.
// The dialog stands over the middle of the sleigh row; it is modal, so a
// tap on its buttons does nothing to a tile under them.
struct Row {
  double x;     // first tile
  double step;  // from one tile to the next
  double y;
};
constexpr Row kSuits{250, 85, 50};
constexpr Row kSleighs{115, 155, 200};
constexpr Row kRacers{100, 128, 296};
constexpr Row kUnlocks{390, 128, 395};
constexpr double kNoAdsX = 735, kNoAdsY = 115;
constexpr double kVideoX = 780, kVideoY = 395;
constexpr double kBackX = 105, kBackY = 425;
constexpr double kBackScale = 0.75;

void addRow(rt::SceneDecl& s, const Row& row, std::initializer_list<shop::Item> items) {
  double x = row.x;
  for (shop::Item item : items) {
    s.layout.push_back(rt::Placement{shop::catalogueItem(item).className, x, row.y, {}, {}});
    x += row.step;
  }
}

void storeScene(Nevoria& game) {
  using shop::Item;
  rt::SceneDecl& s = *game.engine().sceneDecl("rTienda");
  s.layers = {rt::LayerDecl{"bTienda", "bTienda", 0}};
  s.layout.clear();
  addRow(s, kSuits, {Item::SantaFree, Item::SantaVerde, Item::SantaMorado, Item::SantaAzul, Item::SantaRosa});
  s.layout.push_back(rt::Placement{shop::catalogueItem(Item::NoAds).className, kNoAdsX, kNoAdsY, {}, {}});
  addRow(s, kSleighs, {Item::TrineoFree, Item::TrineoIce, Item::TrineoFrozen});
  addRow(s, kRacers,
         {Item::CarrerasFree, Item::CarrerasIce, Item::CarrerasFrozen, Item::CarrerasDuendeIce,
          Item::CarrerasDuendeDosIce, Item::CarrerasDuendeRenoIce});
  addRow(s, kUnlocks, {Item::CopaSanta, Item::AllLevels});
  // The advertising objects' rewarded tile and the level frame's back button.
  s.layout.push_back(rt::Placement{"objVideoRecompensado", kVideoX, kVideoY, {}, {}});
  s.layout.push_back(
      rt::Placement{"objRegresar", kBackX, kBackY, {}, [](rt::Instance& i) { i.setScale(kBackScale); }});
  // The display comes last: it puts its markers on the tiles made above.
  s.layout.push_back(rt::Placement{"objMuestraDatosTienda", 0, 0, {}, {}});
}

}  // namespace

void registerShop(Nevoria& game) {
  rt::ClassRegistry& c = game.engine().classes();
  c.add<objNoAds>();
  c.add<objSantaFree>();
  c.add<objSantaVerde>();
  c.add<objSantaMorado>();
  c.add<objSantaAzul>();
  c.add<objSantaRosa>();
  c.add<objTrineoFree>();
  c.add<objTrineoIce>();
  c.add<objTrineoFrozen>();
  c.add<objCarrerasFree>();
  c.add<objCarrerasIce>();
  c.add<objCarrerasFrozen>();
  c.add<objCarrerasDuendeIce>();
  c.add<objCarrerasDuendeDosIce>();
  c.add<objCarrerasDuendeRenoIce>();
  c.add<objCopaSanta>();
  c.add<objAllLevels>();
  c.add<objMuestraDatosTienda>();
  c.add<objAceptaCompra>();
  c.add<objOmitirCompra>();
  storeScene(game);
}

}  // namespace nevoria
