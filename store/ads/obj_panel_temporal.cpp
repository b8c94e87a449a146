/*
 * Builds the short notices: creation settles the depth, the text in the current language and the
 * timer that later destroys the object. The subclasses supply only a Look; its panel and text
 * column are read on each draw, while the text is fixed at creation.
 */
#include "store/ads/obj_panel_temporal.hpp"

#include <algorithm>

#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr objPanelTemporal::Look kMustWatch{"Debes ver todo el video", "You must see the whole video",
                                            "sprFondoAvisoGalletas", 300};
constexpr objPanelTemporal::Look kNoCoins{"Santa Coins insuficientes", "Insufficient Santa Coins",
                                          "sprFondoAvisoGalletas", 300};
constexpr objPanelTemporal::Look kBought{"Comprado con exito", "Shopping success", "sprBar", 310};
}  // namespace

const objPanelTemporal::Look& objDebesTerminarVideo::look() const {
  return kMustWatch;
}
const objPanelTemporal::Look& objNoCuentasConCoins::look() const {
  return kNoCoins;
}
const objPanelTemporal::Look& objItemComprado::look() const {
  return kBought;
}

void objPanelTemporal::onCreate() {
  double front = kFrontDepth;
  for (const rt::Instance* i : engine().all<rt::Instance>()) {
    // Lower depths are nearer: an instance at -12000 moves front to -12001, while one at -100
    // leaves it at -10000. The notice skips itself so that its own starting depth has no say.
    if (i != this) front = std::min(front, i->depth() - 1);
  }
  setDepth(front);
  text_ = pick(look().spanish, look().english);
  setTimer(kTimer, kLifeFrames);
}

void objPanelTemporal::onTimer(int n) {
  if (n == kTimer) destroy();
}

void objPanelTemporal::onDraw(rt::Painter& p) const {
  p.stretched(look().panel, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.text(look().textX, kTextY, text_, kFont, rt::kWhite);
}

void objPanelTemporal::describe(rt::FieldSink& sink) const {
  sink.text("text", text_);
}

}  // namespace nevoria
