/*
 * Fetches the leaderboard once and shows it as rows, each with a button to watch its run. onCreate
 * sends the request and shows the loading text, onStep polls until the answer comes, and read
 * turns the body into rows_, the buttons and the player's own line. The drawing works only from
 * these stored values, with status_ and hint_ standing for loading, failure or an empty board.
 */
#include "xtreme/obj_marcador_extremo.hpp"

#include "core/nevoria.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/json.hpp"
#include "xtreme/obj_boton_ver.hpp"
#include "xtreme/online_words.hpp"

namespace nevoria {

namespace {

// A name as the board shows it: plain text without control characters, at
// most the board's length in characters (UTF-8 kept whole).
std::string boardName(const std::string& name) {
  // Works byte by byte but counts characters, so the limit never cuts a multi-byte character in
  // half.
  std::string out;
  std::size_t characters = 0;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    constexpr unsigned char kFirstPrintable = 0x20, kDelete = 0x7f, kContinuation = 0xC0, kLead = 0x80;
    if (u < kFirstPrintable || u == kDelete) continue;
    // UTF-8 continuation bytes have the top bits 10. For é, bytes C3 A9, C3 masks to C0 and starts
    // a character, while A9 masks to 80 and only continues it, so the pair counts as one.
    const bool starts = (u & kContinuation) != kLead;
    // Stops only at the first byte of a character too many, so the last allowed one still gets its
    // continuation bytes.
    if (starts && characters == objMarcadorExtremo::kLongestName) break;
    if (starts) ++characters;
    out += c;
  }
  return out;
}

std::string say(const GameObject& o, const xtreme::Words& w) {
  return o.spanish() ? w.es : w.en;
}

}  // namespace

void objMarcadorExtremo::onCreate() {
  setDepth(kDepth);
  title_ = say(*this, xtreme::kBoardTitle);
  status_ = say(*this, xtreme::kLoading);
  rt::HttpRequest r;
  r.path = "/v1/leaderboard/xtreme?limit=" + std::to_string(kRows);
  asked_ = game().cloud().send(std::move(r));
}

void objMarcadorExtremo::onStep() {
  if (asked_ == 0) return;
  const std::optional<rt::HttpAnswer> a = game().cloud().take(asked_);
  if (!a) return;
  // Cleared before the answer is looked at, so success or failure ends the polling and the board
  // does not ask again.
  asked_ = 0;
  if (!a->ok()) {
    status_ = say(*this, xtreme::kOffline);
    hint_ = say(*this, xtreme::kOfflineHint);
    return;
  }
  read(a->body);
}

void objMarcadorExtremo::read(const std::string& body) {
  const auto json = rt::JsonValue::parse(body);
  const rt::JsonValue* entries = json ? json->member("entries") : nullptr;
  // A good status with an unreadable body, or one without entries, is shown just like a failed
  // request.
  if (entries == nullptr) {
    status_ = say(*this, xtreme::kOffline);
    hint_ = say(*this, xtreme::kOfflineHint);
    return;
  }
  rows_.clear();
  for (const rt::JsonValue& e : entries->elements()) {
    // Holds the board to kRows even if the answer brings more entries.
    if (rows_.size() == static_cast<std::size_t>(kRows)) break;
    const auto rank = e.number("rank");
    const auto score = e.number("score");
    const auto name = e.text("name");
    const auto run = e.id("run");
    // An incomplete entry is skipped without leaving a gap: if the second of three lacks a name,
    // the third takes the second row.
    if (!rank || !score || !name || !run) continue;
    rows_.push_back({*rank, boardName(*name), *score, *run});
    // The index of the row just added, so the button lines up with the row that onDrawOverlay
    // draws from the same index.
    const std::size_t i = rows_.size() - 1;
    engine().create<objBotonVer>(rowX(i) + kWatchDx, rowY(i) + kWatchDy)->Run = *run;
  }
  status_ = rows_.empty() ? say(*this, xtreme::kNoScores) : "";
  hint_ = rows_.empty() ? say(*this, xtreme::kNoScoresHint) : "";
  const rt::JsonValue* you = json->member("you");
  // The player's line needs both numbers; otherwise you_ stays empty and is not drawn.
  if (you != nullptr && you->number("rank") && you->number("score")) {
    you_ = say(*this, xtreme::kYourRank) + rt::formatNumber(*you->number("rank")) + " (" +
           rt::formatNumber(*you->number("score")) + ")";
  }
}

void objMarcadorExtremo::onDraw(rt::Painter& p) const {
  p.stretched(kBoard, 0, kBoardX, kBoardY, kBoardW, kBoardH);
}

void objMarcadorExtremo::onDrawOverlay(rt::Painter& p) const {
  p.text(kCentreX, kTitleY, title_, kTitleFont, rt::kWhite, rt::Align::Centre);
  // With three rows, the slots from index 3 up to kRows get faint empty panels; with none, no
  // panels are drawn and the status text stands alone.
  if (!rows_.empty()) {
    for (std::size_t i = rows_.size(); i < static_cast<std::size_t>(kRows); ++i)
      p.stretched(kRowPanel, 0, rowX(i), rowY(i), kRowW, kRowH, kFreeRowAlpha);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const double x = rowX(i), y = rowY(i) + kTextDy;
    p.stretched(kRowPanel, 0, x, rowY(i), kRowW, kRowH);
    p.number(x + kRankDx, y, rows_[i].rank, kFont);
    p.text(x + kNameDx, y, rows_[i].name, kFont);
    p.number(x + kScoreDx, y, rows_[i].score, kFont, rt::kWhite, rt::Align::Right);
  }
  if (!status_.empty()) p.text(kCentreX, kStatusY, status_, kFont, rt::kWhite, rt::Align::Centre);
  if (!hint_.empty()) p.text(kCentreX, kHintY, hint_, kHintFont, rt::kWhite, rt::Align::Centre);
  if (!you_.empty()) p.text(kCentreX, kYouY, you_, kFont, rt::kWhite, rt::Align::Centre);
}

void objMarcadorExtremo::describe(rt::FieldSink& sink) const {
  sink.number("filas", static_cast<double>(rows_.size()));
  sink.text("status", status_);
  sink.text("hint", hint_);
  sink.text("you", you_);
}

}  // namespace nevoria
