#pragma once
// objPuntajeFinal: the game-over panel of the Xtreme run, made by the crash
// while the score line still exists. It copies the run's score, keeps it as
// the best when it beats the stored best (strictly: an equal run writes
// nothing), promotes the store on half of the crashes of a player who lacks
// one of the two bought sleighs, and puts up exit and retry; half of the
// crashes also ask for an interstitial. Its words are overlay drawing, its
// board a world drawing behind the buttons and the wreck.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPuntajeFinal : public GameObject {
  NV_CLASS(objPuntajeFinal, GameObject)
 public:
  static constexpr double kStoreX = 800, kStoreY = 325, kStoreScale = 0.4;
  static constexpr double kExitX = 365, kRetryX = 495, kButtonsY = 310;
  static constexpr const char* kFont = "fWinterGrande";
  static constexpr double kScoreLabelX = 300, kScoreX = 600, kScoreY = 80;
  static constexpr double kBestLabelX = 220, kBestX = 630, kBestY = 160;
  static constexpr const char* kPromoFont = "fWinterMedia";
  static constexpr const char* kPromoStrip = "sprFondoAvisoGalletas";
  static constexpr double kStripX = 580, kStripY = 250, kStripW = 280, kStripH = 45;
  static constexpr double kPromoX = 590, kPromoY = 255;
  /// The board behind it all, drawn in the scene: behind the buttons (which
  /// the scene draws) and the wreck (depth 0), in front of the sky.
  static constexpr const char* kBoard = "sprPanelExtremo";
  static constexpr double kBoardX = 175, kBoardY = 50;
  /// Beside it, behind the store's promotion when it shows.
  static constexpr const char* kPromoBoard = "sprPanelExtremoTienda";
  static constexpr double kPromoBoardX = 565, kPromoBoardY = 236;
  static constexpr double kDepth = 1;

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double Score = 0;

 private:
  [[nodiscard]] bool evenDraw() const;
  std::string puntaje_;
  std::string mejorPuntaje_;
  std::string promoTienda_;
  double gotienda_ = 0;
};

}  // namespace nevoria
