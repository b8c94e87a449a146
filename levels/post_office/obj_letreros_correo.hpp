#pragma once
// objLetrerosCorreo: the names on the town's two signs, the post office's
// on the left and the workshop's on the right, from the moment the scene
// opens to the end panel.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objLetrerosCorreo : public GameObject {
  NV_CLASS(objLetrerosCorreo, GameObject)
 public:
  static constexpr const char* kFont = "fWinter";
  static constexpr double kWorkshopX = 1732, kWorkshopY = 172;
  static constexpr double kPostOfficeX = 246, kPostOfficeY = 203;

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;

 private:
  std::string workshop_;
  std::string postOffice_;
};

}  // namespace nevoria
