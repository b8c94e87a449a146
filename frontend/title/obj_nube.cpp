#include "frontend/title/obj_nube.hpp"

#include "core/nevoria.hpp"
#include "frontend/cloud/obj_panel_nube.hpp"

namespace nevoria {

void objNube::onCreate() {
  setImage(game().cloud().on() ? kImageOn : kImageOff);
}

// The picture follows the cloud save, which a panel or a second phone's
// code turns on while the title stands.
void objNube::onStep() {
  setImage(game().cloud().on() ? kImageOn : kImageOff);
}

void objNube::onPress(int /*touch*/) {
  if (engine().exists<objPanelNube>()) return;
  click();
  engine().create<objPanelNube>(0, 0);
}

}  // namespace nevoria
