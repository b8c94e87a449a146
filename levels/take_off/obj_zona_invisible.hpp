#pragma once
// objZonaInvisible: the kind of the invisible zones and limits that the
// take-off and the landing place (the upper limit, the failure and take-off
// zones, the landing strip's start, the crash zone). Its mask is the zone
// image scaled to the zone's size, with its top-left corner at the position;
// it is never drawn and blocks nothing.

#include "core/game_object.hpp"
#include "runtime/scene.hpp"

namespace nevoria {

class objZonaInvisible : public GameObject {
  NV_CLASS(objZonaInvisible, GameObject)
 public:
  static constexpr const char* kImage = "sprZona";
  /// Gives the zone its size.
  void setSize(double width, double height);
  /// A scene-layout placement of a zone of class `cls` over a box.
  static rt::Placement placement(const char* cls, double left, double top, double width, double height);

 protected:
  objZonaInvisible() {
    setImage(kImage);
    setVisible(false);
  }
};

}  // namespace nevoria
