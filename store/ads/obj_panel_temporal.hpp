#pragma once
// The two-second notices: objDebesTerminarVideo (a rewarded video closed
// before its end), objNoCuentasConCoins (a store item the coins do not
// reach) and objItemComprado (a confirmed purchase). Each is made at (0, 0),
// stands in front of everything in the scene, draws its panel and its text
// at fixed world coordinates and removes itself two seconds later. They
// differ only in their texts, panel image and text column.

#include <string>

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objPanelTemporal : public GameObject {
  NV_CLASS(objPanelTemporal, GameObject)
 public:
  static constexpr double kLifeFrames = 2.0 * rt::kFramesPerSecond;
  static constexpr int kTimer = 0;
  static constexpr double kPanelX = 250, kPanelY = 100, kPanelW = 420, kPanelH = 70;
  static constexpr double kTextY = 115;
  static constexpr const char* kFont = "fWinterMedia";
  /// The depth it takes at least; in front of anything nearer still.
  static constexpr double kFrontDepth = -10000;

  struct Look {
    const char* spanish;
    const char* english;
    const char* panel;
    double textX;
  };

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;
  [[nodiscard]] const std::string& text() const { return text_; }

 protected:
  [[nodiscard]] virtual const Look& look() const = 0;

 private:
  std::string text_;
};

class objDebesTerminarVideo : public objPanelTemporal {
  NV_CLASS(objDebesTerminarVideo, objPanelTemporal)
 protected:
  [[nodiscard]] const Look& look() const override;
};

class objNoCuentasConCoins : public objPanelTemporal {
  NV_CLASS(objNoCuentasConCoins, objPanelTemporal)
 protected:
  [[nodiscard]] const Look& look() const override;
};

class objItemComprado : public objPanelTemporal {
  NV_CLASS(objItemComprado, objPanelTemporal)
 protected:
  [[nodiscard]] const Look& look() const override;
};

}  // namespace nevoria
