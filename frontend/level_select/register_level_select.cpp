#include "frontend/level_select/register_level_select.hpp"

#include "core/nevoria.hpp"
#include "frontend/level_select/obj_boton_nivel.hpp"

namespace nevoria {

namespace {

// rNiveles on the 900 × 506 screen: the back button in the top-left corner,
// the ten levels below it as a grid of two rows of five, in story order.
// The columns stand 180 apart, so each dark label strip (172 wide) keeps a
// gap to the next and even the longest label ends before its neighbour's.
constexpr double kFirstColumn = 92;
constexpr double kColumnStep = 180;
constexpr int kColumns = 5;
constexpr double kFirstRow = 190;
constexpr double kRowStep = 175;
constexpr double kBackX = 95, kBackY = 45;
constexpr double kBackScale = 0.75;

void levelSelectScene(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl("rNiveles");
  s.layers = {rt::LayerDecl{"bNiveles", "bNiveles", 0}};
  s.layout.clear();
  int i = 0;
  for (const LevelButton& b : levelButtons()) {
    double x = kFirstColumn + kColumnStep * (i % kColumns);
    const int row = i / kColumns;
    double y = kFirstRow + kRowStep * row;
    s.layout.push_back(rt::Placement{b.className, x, y, {}, {}});
    ++i;
  }
  // The back button belongs to the level frame.
  s.layout.push_back(
      rt::Placement{"objRegresar", kBackX, kBackY, {}, [](rt::Instance& i) { i.setScale(kBackScale); }});
}

}  // namespace

void registerLevelSelect(Nevoria& game) {
  rt::ClassRegistry& c = game.engine().classes();
  c.add<objTaller>();
  c.add<objCorreo>();
  c.add<objHornear>();
  c.add<objCarreras>();
  c.add<objVilla>();
  c.add<objDespegar>();
  c.add<objEntrega>();
  c.add<objCome>();
  c.add<objEntrega2>();
  c.add<objAterriza>();
  levelSelectScene(game);
}

}  // namespace nevoria
