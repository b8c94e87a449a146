/*
 * Decides how the bakery level ends and shows its numbers until then. The stations and the elves
 * move the public counters; each step compares two of them with their limits, and the overlay
 * drawing shows all five. Which jobs are running is not stored here but asked of the stations at
 * each draw. Either ending first puts up its panel and buttons and then clears the level's play
 * objects, this one included.
 */
#include "levels/bakery/obj_ordenes.hpp"

#include "core/words.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_btn_decorar.hpp"
#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_btn_mezcla_harina.hpp"
#include "levels/bakery/obj_crea_duendes_galletas.hpp"
#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_iniciador_hornea.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

namespace {

constexpr frame::ImagePair kLoseImages{"sprPerdisteGalletas", "sprPerdisteGalletas_en"};

// The status display, on the overlay.
constexpr const char* kFont = "fWinter";
constexpr const char* kStatusBar = "sprEstatusBar";
constexpr double kStatusBarX = 580, kStatusBarY = 15, kStatusBarW = 300, kStatusBarH = 25;
constexpr Words kHappy{"Duendes felices", "Happy elves"};
constexpr double kHappyX = 590, kHappyValueX = 690, kStatusY = 13;
constexpr Words kUpset{"Duendes molestos", "Upset elves"};
constexpr double kUpsetX = 730, kUpsetValueX = 850;

constexpr Words kInProgress{"En curso...", "In progress.."};
constexpr double kJobsX = 765, kInProgressY = 80;
constexpr Words kMixing{"Mezclando", "Mixing"};
constexpr double kMixingY = 105;
constexpr Words kBaking{"Horneando", "Baking"};
constexpr double kBakingY = 130;
constexpr Words kDecorating{"Decorando", "Decorating"};
constexpr double kDecoratingY = 155;

constexpr const char* kStockPanel = "sprFondoAvisoGalletas";
// The panel spans x 755 to 875 and y 195 to 295, so the labels at 765, the values at 855 and the
// rows at 200, 230 and 260 start inside it.
constexpr double kStockPanelX = 755, kStockPanelY = 195, kStockPanelW = 120, kStockPanelH = 100;
constexpr double kStockX = 765, kStockValueX = 855;
constexpr Words kMixed{"Mezcladas", "Mixed"};
constexpr double kMixedY = 200;
constexpr Words kBaked{"Horneadas", "Baked"};
constexpr double kBakedY = 230;
constexpr Words kDecorated{"Decoradas", "Decorated"};
constexpr double kDecoratedY = 260;

// The end panels.
constexpr double kWinX = 440, kWinY = 120;
constexpr double kWinRetryX = 395, kWinRetryY = 220;
constexpr double kNextX = 525, kNextY = 220;
constexpr double kLoseX = 450, kLoseY = 160;
constexpr double kLoseRetryX = 410, kLoseRetryY = 250;

// Finds the station afresh at each call, so no pointer can outlive it. A missing station counts as
// not running. Taking the first one is enough because the OK button makes one of each kind.
template <class Station>
bool running(const rt::Engine& e) {
  const Station* s = e.first<Station>();
  return s != nullptr && s->enCurso();
}

}  // namespace

// Both image names are chosen now, so an ending only has to pass one on. The win image is shared
// between levels, the lose image is the bakery's own.
void objOrdenes::onCreate() {
  ganar_ = levels::languageImage(*this, levels::kWinImages);
  perder_ = levels::languageImage(*this, kLoseImages);
}

// Testing for equality relies on the counters moving one elf at a time: a change that added two at
// once could go from 19 to 21 and miss the limit.
void objOrdenes::onStep() {
  if (entregadas == kHappyToWin) {
    win();
  } else if (molesto == kUpsetToLose) {
    lose();
  }
}

// Shared by both endings, which call it after making their own objects. For that reason
// objPantallaNegra and objAviso must stay out of this list, or the new end panel and its dimming
// would go too.
void objOrdenes::removePlay() {
  rt::Engine& e = engine();
  e.removeAll<objIniciadorHornea>();
  e.removeAll<objBtnMezclaHarina>();
  e.removeAll<objBtnHornea>();
  e.removeAll<objBtnDecorar>();
  e.removeAll<objCreaDuendesGalletas>();
  // Named by their common base class, so this one call stands for the elves facing either way.
  e.removeAll<objDuendeEsperando>();
  e.removeAll<objMezclando>();
  e.removeAll<objHorneando>();
  e.removeAll<objDecorando>();
  destroy();
}

// removePlay has to stay the last call: the panel image and the story progress are taken from this
// object, which removePlay destroys.
void objOrdenes::win() {
  rt::Engine& e = engine();
  playSound("soundSantaHohoho");
  levels::dimScreen(e, bakery::kEndDimDepth);
  levels::placeWithImage<objAviso>(e, kWinX, kWinY, ganar_, bakery::kWinDepth);
  winStoryLevel(*this, bakery::kStoryLevel);
  levels::placeAt<objReiniciar>(e, kWinRetryX, kWinRetryY, bakery::kWinDepth);
  levels::placeAt<objSiguiente>(e, kNextX, kNextY, bakery::kWinDepth);
  e.create<objIntersticial>(0, 0);
  removePlay();
}

// Differs from win in what it leaves out: no sound, no story progress and no next button.
void objOrdenes::lose() {
  rt::Engine& e = engine();
  levels::dimScreen(e, bakery::kEndDimDepth);
  levels::placeWithImage<objAviso>(e, kLoseX, kLoseY, perder_, bakery::kLoseDepth);
  levels::placeAt<objReiniciar>(e, kLoseRetryX, kLoseRetryY, bakery::kLoseDepth);
  e.create<objIntersticial>(0, 0);
  removePlay();
}

// Each background is drawn before the text that lies on it, or it would cover the words and
// numbers.
void objOrdenes::onDrawOverlay(rt::Painter& p) const {
  const rt::Engine& e = engine();
  auto words = [this](const Words& w) { return std::string(pick(w.es, w.en)); };

  p.stretched(kStatusBar, 0, kStatusBarX, kStatusBarY, kStatusBarW, kStatusBarH);
  p.text(kHappyX, kStatusY, words(kHappy), kFont, rt::kWhite);
  p.number(kHappyValueX, kStatusY, entregadas, kFont, rt::kWhite);
  p.text(kUpsetX, kStatusY, words(kUpset), kFont, rt::kWhite);
  p.number(kUpsetValueX, kStatusY, molesto, kFont, rt::kWhite);

  p.text(kJobsX, kInProgressY, words(kInProgress), kFont, rt::kWhite);
  // Each job keeps its own row, so an idle station leaves a gap: with only a bake running, the red
  // word stands at y 130 while 105 and 155 stay empty. The white heading above shows even when
  // nothing runs.
  if (running<objBtnMezclaHarina>(e)) p.text(kJobsX, kMixingY, words(kMixing), kFont, rt::kRed);
  if (running<objBtnHornea>(e)) p.text(kJobsX, kBakingY, words(kBaking), kFont, rt::kRed);
  if (running<objBtnDecorar>(e)) p.text(kJobsX, kDecoratingY, words(kDecorating), kFont, rt::kRed);

  p.stretched(kStockPanel, 0, kStockPanelX, kStockPanelY, kStockPanelW, kStockPanelH);
  p.text(kStockX, kMixedY, words(kMixed), kFont, rt::kWhite);
  p.text(kStockX, kBakedY, words(kBaked), kFont, rt::kWhite);
  p.text(kStockX, kDecoratedY, words(kDecorated), kFont, rt::kWhite);
  p.number(kStockValueX, kMixedY, mezcladas, kFont, rt::kWhite);
  p.number(kStockValueX, kBakedY, horneadas, kFont, rt::kWhite);
  p.number(kStockValueX, kDecoratedY, decoradas, kFont, rt::kWhite);
}

void objOrdenes::describe(rt::FieldSink& sink) const {
  sink.number("mezcladas", mezcladas);
  sink.number("horneadas", horneadas);
  sink.number("decoradas", decoradas);
  sink.number("entregadas", entregadas);
  sink.number("molesto", molesto);
  sink.text("ganar", ganar_);
  sink.text("perder", perder_);
}

}  // namespace nevoria
