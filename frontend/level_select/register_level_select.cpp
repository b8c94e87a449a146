#include "frontend/level_select/register_level_select.hpp"

#include <array>

#include "core/nevoria.hpp"
#include "frontend/level_select/obj_boton_nivel.hpp"

namespace nevoria {

namespace {

// rNiveles on the 900 × 506 screen: the back button in the top-left corner,
// the ten levels below it in story order, in rows of four, three and three,
// each row centred. A card is 200 wide with its name plate (the longest
// label ends on it, in either language), so the columns stand 225 apart.
constexpr std::array<int, 3> kRowLengths = {4, 3, 3};
constexpr double kMiddle = 450;
constexpr double kColumnStep = 225;
constexpr double kFirstRow = 125;
constexpr double kRowStep = 135;
constexpr double kBackX = 95, kBackY = 45;
constexpr double kBackScale = 0.75;

void levelSelectScene(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl("rNiveles");
  s.layers = {rt::LayerDecl{"bNiveles", "bNiveles", 0}};
  s.layout.clear();
  std::size_t i = 0;
  for (std::size_t row = 0; row < kRowLengths.size(); ++row) {
    const int length = kRowLengths[row];
    for (int column = 0; column < length && i < levelButtons().size(); ++column, ++i) {
      const double x = kMiddle + kColumnStep * (column - (length - 1) / 2.0);
      const double y = kFirstRow + kRowStep * static_cast<double>(row);
      s.layout.push_back(rt::Placement{levelButtons()[i].className, x, y, {}, {}});
    }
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
