/*
 * Offers the rewarded video as a tile governed by rewarded_loaded, which it shares with
 * objIniciaAdMob: that object raises the flag when a video loads, and a tap here lowers it after
 * showing the video.
 */
#include "store/ads/obj_video_recompensado.hpp"

#include "core/game_state.hpp"
#include "runtime/fields.hpp"
#include "store/tile_look.hpp"

namespace nevoria {

namespace {
struct Texts {
  const char* title;
  const char* price;
};
// The texts announce the 10 coins the service pays per video.
constexpr Texts kSpanish{"Mira un video", "Gana 10 Coins"};
constexpr Texts kEnglish{"Watch a video", "Win 10 Coins"};
}  // namespace

void objVideoRecompensado::onCreate() {
  setImage(kImage);
  const Texts& t = pick(kSpanish, kEnglish);
  title_ = t.title;
  price_ = t.price;
  // Freezes the whole class, this tile included; the wakeAll in objIniciaAdMob::onServiceEvent is
  // what brings it back.
  if (state().rewarded_loaded == 0) engine().freezeAll<objVideoRecompensado>();
}

void objVideoRecompensado::onPress(int /*touch*/) {
  click();
  if (state().rewarded_loaded != 1) return;
  engine().ads().showRewarded();
  state().rewarded_loaded = 0;
}

void objVideoRecompensado::onDraw(rt::Painter& p) const {
  store::drawTile(p, *this, title_, price_);
}

void objVideoRecompensado::describe(rt::FieldSink& sink) const {
  sink.text("title", title_);
  sink.text("price", price_);
}

}  // namespace nevoria
