#pragma once
// objMarcadorExtremo: the Xtreme leaderboard (scene rMarcadorExtremo). It
// asks the service for the top ten, each a run the service has proved by
// flying it again, and, with the cloud save on, the player's own rank. Each
// row plays its run when tapped, in the watch mode that writes nothing.
// Names are shown as plain text, cut to the board's length.

#include <string>
#include <vector>

#include "core/game_object.hpp"

namespace nevoria {

class objMarcadorExtremo : public GameObject {
  NV_CLASS(objMarcadorExtremo, GameObject)
 public:
  static constexpr int kRows = 10;
  static constexpr int kRowsPerColumn = 5;
  static constexpr std::size_t kLongestName = 16;  // characters
  static constexpr double kColumnX[] = {40, 465};
  static constexpr double kRowW = 395, kRowH = 56, kRowGap = 6, kTopY = 74;
  static constexpr double kTitleY = 14, kStatusY = 200, kYouY = 386, kCentreX = 450;
  /// The dark backdrop behind the board, clear of the exit button under it.
  static constexpr double kBackdropX = 20, kBackdropY = 6, kBackdropW = 860, kBackdropH = 404;
  static constexpr double kRankDx = 14, kNameDx = 60, kScoreDx = 300, kWatchDx = 385, kTextDy = 16;
  static constexpr const char* kRowPanel = "sprFondoAvisoGalletas";
  static constexpr const char* kFont = "fWinterMedia";
  static constexpr const char* kTitleFont = "fWinterGrande";
  static constexpr const char* kBackdrop = "bNegro";

  struct Row {
    double rank = 0;
    std::string name;
    double score = 0;
    std::string run;
  };

  void onCreate() override;
  void onStep() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }
  /// The top-left corner of row i's panel.
  static double rowX(std::size_t i) { return kColumnX[i / kRowsPerColumn]; }
  static double rowY(std::size_t i) {
    return kTopY + static_cast<double>(i % kRowsPerColumn) * (kRowH + kRowGap);
  }

 private:
  void read(const std::string& body);
  int asked_ = 0;
  std::vector<Row> rows_;
  std::string title_;
  std::string status_;
  std::string you_;
  std::string watch_;
};

}  // namespace nevoria
