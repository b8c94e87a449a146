/*
 * Pays out the daily reward and shows what was paid. The paying happens in onCreate, which
 * destroys the object if the reward is already collected and otherwise builds the texts, adds the
 * coins and records the collection. Drawing uses the prepared texts, and a press only closes the
 * panel, so the payment does not depend on the tap.
 */
#include "frontend/title/obj_obtener_recompensa.hpp"

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace nevoria {

namespace {

struct Texts {
  const char* title;
  const char* day;  // followed by the streak day and "/5"
};
constexpr Texts kSpanish{"Recompensa diaria", "Dia "};
constexpr Texts kEnglish{"Daily reward", "Day "};

// The dialog's panel and what is drawn on it, in overlay coordinates: the
// dark backdrop with the card over it.
constexpr const char* kCard = "sprPanelRecompensa";
constexpr double kPanelX = 320, kPanelY = 100, kPanelW = 290, kPanelH = 280;
constexpr double kTitleX = 390, kTitleY = 110;
constexpr double kDayX = 430, kDayY = 150;
constexpr double kCoinX = 460, kCoinY = 220;
constexpr double kCoinLineX = 420, kCoinLineY = 265;

}  // namespace

void objObtenerRecompensa::onCreate() {
  if (state().RewardCollected == 1) {
    destroy();
    return;
  }
  setDepth(kDepth);
  setOverlayTaps(true);
  // The language comes from the device here, not from the setting that objIdioma changes.
  const bool es = engine().device().language == "es";
  const Texts& t = es ? kSpanish : kEnglish;
  setImage(es ? kImageEs : kImageEn);
  title_ = t.title;
  // On streak day 3 the English line reads "Day 3/5".
  dayLine_ = t.day + rt::formatNumber(state().RewardDay) + "/5";

  // The day line and the amount both read RewardDay before recompensa_cobrada is called, so they
  // belong to the same day.
  const double coins = rewardCoins(state().RewardDay);
  save().obtiene_monedas(coins);
  coinLine_ = rt::formatNumber(coins) + " Santa Coins";
  save().recompensa_cobrada();
}

void objObtenerRecompensa::onDrawOverlay(rt::Painter& p) const {
  p.stretched("bNegro", 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.stretched(kCard, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.text(kTitleX, kTitleY, title_, "fWinterMedia", rt::kWhite);
  p.text(kDayX, kDayY, dayLine_, "fWinter", rt::kWhite);
  p.image("sprSantaCoin50", 0, kCoinX, kCoinY);
  p.text(kCoinLineX, kCoinLineY, coinLine_, "fWinter", rt::kWhite);
  p.self();
}

void objObtenerRecompensa::onPress(int /*touch*/) {
  click();
  destroy();
}

void objObtenerRecompensa::describe(rt::FieldSink& sink) const {
  sink.text("titulo", title_);
  sink.text("dia", dayLine_);
  sink.text("monedas", coinLine_);
}

}  // namespace nevoria
