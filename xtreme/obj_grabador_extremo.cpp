/*
 * Follows a run from its opening to its crash: onCreate learns whether the run is being watched,
 * and onStep waits for the final panel, then closes the tape and sets out the online buttons,
 * once.
 */
#include "xtreme/obj_grabador_extremo.hpp"

#include "core/nevoria.hpp"
#include "runtime/fields.hpp"
#include "xtreme/obj_boton_en_linea.hpp"
#include "xtreme/obj_puntaje_final.hpp"
#include "xtreme/online_words.hpp"

namespace nevoria {

void objGrabadorExtremo::onCreate() {
  watching_ = game().runs().runOpens();
  replay_ = pick(xtreme::kReplay.es, xtreme::kReplay.en);
}

void objGrabadorExtremo::onStep() {
  if (done_) return;
  const objPuntajeFinal* board = engine().first<objPuntajeFinal>();
  if (board == nullptr) return;
  done_ = true;
  // A watched run stops here, leaving the tape as it is.
  if (watching_) return;
  // Finished before the post button exists, because that button ignores taps while the tape is
  // unfinished.
  game().runs().tape().finish(board->Score);
  if (!game().cloud().on()) return;
  engine().create<objPublicarPuntaje>(kButtonsX, kPostY);
  engine().create<objVerMarcador>(kButtonsX, kBoardButtonY);
}

void objGrabadorExtremo::onDrawOverlay(rt::Painter& p) const {
  if (watching_ && game().runs().watching())
    p.text(kReplayX, kReplayY, replay_, kFont, rt::kWhite, rt::Align::Centre);
}

void objGrabadorExtremo::describe(rt::FieldSink& sink) const {
  sink.number("watching", watching_ ? 1 : 0);
}

}  // namespace nevoria
