#pragma once
// objMarcadorExtremo: the Xtreme leaderboard (scene rMarcadorExtremo). It
// asks the service for the top ten, each a run the service has proved by
// flying it again, and, with the cloud save on, the player's own rank. Each
// row ends in a Watch button (objBotonVer) that plays its run in the watch
// mode that writes nothing.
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
  /// The night board, centred in the view: the heading on it, its rows in
  /// two columns of five, the player's rank under them beside the scene's
  /// exit (or, while there are no rows, why).
  static constexpr const char* kBoard = "sprPanelCompra";
  /// A world drawing (the view stands still), behind the exit; the rows and
  /// words are overlay drawing in front of it.
  static constexpr double kBoardX = 30, kBoardY = 4, kBoardW = 840, kBoardH = 490, kDepth = 1;
  static constexpr double kCentreX = kBoardX + kBoardW / 2;
  static constexpr double kTitleY = 30, kStatusY = 180, kHintY = 226, kYouY = 398;
  static constexpr double kColumnX[] = {55, 455};
  /// Rows 58 apart: the Watch buttons' touch areas then reach 44 points.
  static constexpr double kRowW = 390, kRowH = 52, kRowGap = 6, kTopY = 86;
  static constexpr double kRankDx = 14, kNameDx = 56, kScoreDx = 280, kWatchDx = 288, kTextDy = 12;
  static constexpr double kWatchDy = (kRowH - 46) / 2;
  static constexpr const char* kRowPanel = "sprFondoAvisoGalletas";
  /// The places a short board has not filled yet, faintly.
  static constexpr double kFreeRowAlpha = 0.3;
  static constexpr const char* kFont = "fWinterMedia";
  static constexpr const char* kTitleFont = "fWinterGrande";
  static constexpr const char* kHintFont = "fWinter";

  struct Row {
    double rank = 0;
    std::string name;
    double score = 0;
    std::string run;
  };

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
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
  std::string hint_;  // under the status, when the board is empty or offline
  std::string you_;
};

}  // namespace nevoria
