#pragma once
// objPanelNube: the cloud save's panel over the title. With the cloud off
// it turns it on (the account is made then) or takes another phone's link
// code on a digit pad; with it on it asks for a code to carry the game to
// another phone and shows it. While it stands the rest of the title is
// frozen, so a tap on the panel reaches nothing under it. The network's
// answers come in later frames: the panel says "Connecting..." meanwhile.

#include <string>
#include <vector>

#include "core/game_object.hpp"
#include "frontend/cloud/cloud_words.hpp"

namespace nevoria {

class objPanelNube : public GameObject {
  NV_CLASS(objPanelNube, GameObject)
 public:
  static constexpr double kDepth = -2000;
  static constexpr const char* kBackdrop = "bNegro";
  static constexpr const char* kCard = "sprPanelRecompensa";
  static constexpr const char* kKey = "sprBar";
  static constexpr double kCardX = 200, kCardY = 26, kCardW = 500, kCardH = 454;
  static constexpr double kCentreX = 450;
  static constexpr double kTitleY = 38, kIntroY = 80, kTypedY = 104, kCodeY = 190, kStatusY = 390;
  static constexpr double kWideX = 290, kWideW = 320, kWideH = 56;
  static constexpr double kPadX = 300, kPadY = 142, kPadKeyW = 92, kPadKeyH = 52, kPadGap = 12;
  static constexpr double kCloseY = 416;
  static constexpr const char* kTitleFont = "fWinterMedia";
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kCodeFont = "fWinterGrande";

  enum class Mode { Menu, Code, Pad };
  /// What a button of the panel does.
  enum class Act { TurnOn, HaveCode, GiveCode, Close, Digit, Delete, Ok };

  struct Button {
    double x, y, w, h;
    Act act;
    std::string label;
    char digit = 0;
  };

  void onCreate() override;
  void onStep() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] Mode mode() const { return mode_; }
  [[nodiscard]] const std::vector<Button>& buttons() const { return buttons_; }

 private:
  void show(Mode m);
  void act(const Button& b);
  void close();
  [[nodiscard]] std::string text(const cloud_panel::Words& w) const { return pick(w.es, w.en); }
  /// The status line for where the player's request stands.
  void status();
  [[nodiscard]] std::string typedCode() const;

  Mode mode_ = Mode::Menu;
  std::vector<Button> buttons_;
  std::string intro_;
  std::string status_;
  std::string code_;      // shown in Code mode, typed in Pad mode
  bool claimed_ = false;  // a typed code was sent
};

}  // namespace nevoria
