#pragma once
// objPared: the solid wall kind of the story levels that walk Santa about
// (the workshop and cookie night). Invisible; its mask is the zone image
// scaled to the wall's size, with its top-left corner at the position. A
// Santa that walks into one is put back where he stood (it is solid) and
// then moved along his direction up to the point of contact.

#include "core/game_object.hpp"
#include "runtime/scene.hpp"

namespace nevoria {

class objPared : public GameObject {
  NV_CLASS(objPared, GameObject)
 public:
  static constexpr const char* kImage = "sprZona";
  objPared() {
    setImage(kImage);
    setSolid(true);
    setVisible(false);
  }
  /// Gives the wall its size (the zone image is scaled to it).
  void setSize(double width, double height);

  /// A scene-layout placement of a wall over the box (left, top, width, height).
  static rt::Placement placement(double left, double top, double width, double height);
};

}  // namespace nevoria
