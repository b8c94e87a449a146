/*
 * Bar buttons that lead to the leaderboard or post the run just flown. A post leaves in onPress,
 * which keeps its request number in asked_; onStep polls for the answer on later frames and turns
 * it into status_, which is drawn in the label's place. posted_ ends the exchange once the service
 * has ranked or refused the run.
 */
#include "xtreme/obj_boton_en_linea.hpp"

#include "core/nevoria.hpp"
#include "frontend/level_frame/leave_buttons.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/json.hpp"
#include "xtreme/bar_button.hpp"

namespace nevoria {

namespace {
constexpr int kCreated = 201;
constexpr int kTooMany = 429;
constexpr std::size_t kIdDigitsInName = 4;
}  // namespace

void objBotonEnLinea::onCreate() {
  bar::dress(*this, kWidth, kHeight);
  label_ = words(label());
}

void objBotonEnLinea::onDrawOverlay(rt::Painter& p) const {
  // Once the button has something to say, that stands in its label's place.
  if (status_.empty()) {
    bar::draw(p, x(), y(), kWidth, kLabelDy, label_);
  } else {
    bar::draw(p, x(), y(), kWidth, kLabelDy, status_, kStatusFont);
  }
}

void objBotonEnLinea::describe(rt::FieldSink& sink) const {
  sink.text("label", label_);
  sink.text("status", status_);
}

void objVerMarcador::onPress(int /*touch*/) {
  frame::leaveSteps(*this);
  gotoSceneAfter(kBoardScene);
}

void objPublicarPuntaje::onPress(int /*touch*/) {
  // asked_ is nonzero while a post is out and posted_ is set after a final answer, so repeated
  // taps cannot send the run twice.
  if (asked_ != 0 || posted_) return;
  const cloud::RunTape& tape = game().runs().tape();
  if (!tape.finished()) return;
  click();
  // An id shorter than four characters goes in whole.
  const std::string name = words(xtreme::kPlayerName) + game().cloud().player().substr(0, kIdDigitsInName);
  rt::HttpRequest r;
  r.method = "POST";
  r.path = "/v1/runs";
  r.headers.emplace_back("Content-Type", "application/json");
  r.body = "{\"name\":" + rt::jsonQuote(name) + ",\"score\":" + rt::formatNumber(tape.score()) +
           ",\"replay\":" + rt::jsonQuote(tape.text()) + "}";
  asked_ = game().cloud().send(std::move(r));
  status_ = words(xtreme::kSending);
}

void objPublicarPuntaje::onStep() {
  if (asked_ == 0) return;
  const std::optional<rt::HttpAnswer> a = game().cloud().take(asked_);
  if (!a) return;
  asked_ = 0;
  // A 201 whose body does not parse or has no rank ends in the last branch, with posted_ still
  // false.
  const auto json = a->status == kCreated ? rt::JsonValue::parse(a->body) : std::nullopt;
  if (json && json->number("rank")) {
    posted_ = true;
    // 429 is kept out of the final refusals: a 422 closes the button for good, while a 429 or 503
    // lets the player tap again.
    status_ = words(xtreme::kRank) + rt::formatNumber(*json->number("rank"));
  } else if (a->status >= 400 && a->status < 500 && a->status != kTooMany) {
    posted_ = true;  // the service looked at the run and will not take it
    status_ = words(xtreme::kNotProved);
  } else {
    status_ = words(xtreme::kOffline);  // it may be tried again
  }
}

}  // namespace nevoria
