/*
 * Shared steps for level buttons: quieting the scene before leaving, and laying a key over an
 * image.
 */
#include "frontend/level_frame/leave_buttons.hpp"

#include "runtime/manifest.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria::frame {

void leaveSteps(GameObject& button, bool removeBanner) {
  // Stopping comes first, or it would cut off the click too.
  button.stopAllSounds();
  button.click();
  if (removeBanner) button.engine().removeAll<objBanner>();
}

void addKeyOverImage(GameObject& button, int code, double x, double y, double left, double up) {
  const rt::ImageInfo* img = button.image();
  // Without an image the key is 0 by 0.
  const double w = img != nullptr ? img->width : 0;
  const double h = img != nullptr ? img->height : 0;
  button.addVirtualKey(code, x - left, y - up, w, h);
}

}  // namespace nevoria::frame
