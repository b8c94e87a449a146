#pragma once
// objRecordatorio: the title's small "remind me" switch beside the cloud
// button. Where the platform can push (the browser) and the cloud save is
// on, a tap asks the player's permission and subscribes, so the daily
// reminder and the Christmas greeting reach the phone while the game is
// closed; a second tap turns it off. Elsewhere it is not there.

#include "core/game_object.hpp"

namespace nevoria {

class objRecordatorio : public GameObject {
  NV_CLASS(objRecordatorio, GameObject)
 public:
  static constexpr const char* kImageOff = "sprRecordatorio";
  static constexpr const char* kImageOn = "sprRecordatorioActivo";
  static constexpr const char* kFont = "fWinter";
  static constexpr double kLabelDy = 30;  // the word under the bell

  void onCreate() override;
  void onStep() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  [[nodiscard]] bool offered() const;
  [[nodiscard]] std::string token() const;
  void follow();
};

}  // namespace nevoria
