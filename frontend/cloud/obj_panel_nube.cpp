/*
 * Runs the cloud panel as a small state machine of three modes. show() enters a mode and builds
 * its buttons, onPress() finds the button under the tap, and act() changes the mode or passes a
 * request to Cloud. Requests are not waited for: onStep() polls Cloud and turns the state of the
 * current mode's request into the status line, which the overlay then draws. Creation freezes the
 * other objects, so the panel must leave through close(), which wakes them.
 */
#include "frontend/cloud/obj_panel_nube.hpp"

#include "core/nevoria.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

using cloud::Cloud;
namespace words = cloud_panel;

constexpr int kPadColumns = 3;
constexpr std::size_t kCodeHalf = Cloud::kCodeDigits / 2;
constexpr char kPadDigits[] = "123456789";
// The three wide buttons of the menu, one under the other.
constexpr double kWideRows[] = {150, 226, 302};

// A code as the player reads it: two groups of four ("4812 0937"); the
// digits still to come as "_".
std::string grouped(const std::string& digits, bool blanks) {
  std::string out;
  // Runs over the full code length, not the digits present, so "48" becomes "48__ ____" with
  // blanks.
  for (std::size_t i = 0; i < Cloud::kCodeDigits; ++i) {
    if (i == kCodeHalf) out += ' ';
    if (i < digits.size()) {
      out += digits[i];
    } else if (blanks) {
      out += '_';
    }
  }
  return out;
}

}  // namespace

void objPanelNube::onCreate() {
  setDepth(kDepth);
  setOverlayTaps(true);
  setImage(kBackdrop);  // the whole screen takes the panel's taps
  engine().freezeAllExcept(*this);
  show(Mode::Menu);
}

void objPanelNube::show(Mode m) {
  mode_ = m;
  // Invalidates references to the old buttons, including the one act() was called with.
  buttons_.clear();
  status_.clear();
  const Cloud& c = game().cloud();
  auto wide = [&](int row, Act a, const words::Words& w) {
    buttons_.push_back({kWideX, kWideRows[row], kWideW, kWideH, a, text(w)});
  };
  switch (m) {
    case Mode::Menu:
      intro_ = text(c.on() ? words::kOnIntro : words::kOffIntro);
      if (c.on()) {
        wide(0, Act::GiveCode, words::kGiveCode);
      } else {
        wide(0, Act::TurnOn, words::kTurnOn);
        wide(1, Act::HaveCode, words::kHaveCode);
      }
      break;
    case Mode::Code:
      intro_ = text(words::kCodeHint);
      break;
    case Mode::Pad: {
      intro_ = text(words::kEnterCode);
      code_.clear();
      // Keeps status() from showing the answer to an earlier claim on a newly opened pad.
      claimed_ = false;
      for (int i = 0; i < 9; ++i) {
        // Index 5 (digit 6) gives column 2, row 1, so x = 300 + 2 * 104 = 508 and y = 142 + 64 =
        // 206.
        const int column = i % kPadColumns;
        const int row = i / kPadColumns;
        const double x = kPadX + column * (kPadKeyW + kPadGap);
        const double y = kPadY + row * (kPadKeyH + kPadGap);
        buttons_.push_back(
            {x, y, kPadKeyW, kPadKeyH, Act::Digit, std::string(1, kPadDigits[i]), kPadDigits[i]});
      }
      // 142 + 3 * 64 = 334; these keys end at 386, just above the status line at 390 and Close at
      // 416.
      const double bottom = kPadY + 3 * (kPadKeyH + kPadGap);
      buttons_.push_back({kPadX, bottom, kPadKeyW, kPadKeyH, Act::Delete, text(words::kDelete)});
      buttons_.push_back({kPadX + kPadKeyW + kPadGap, bottom, kPadKeyW, kPadKeyH, Act::Digit, "0", '0'});
      buttons_.push_back(
          {kPadX + 2 * (kPadKeyW + kPadGap), bottom, kPadKeyW, kPadKeyH, Act::Ok, text(words::kOk)});
      break;
    }
  }
  buttons_.push_back({kWideX, kCloseY, kWideW, kWideH, Act::Close, text(words::kClose)});
}

void objPanelNube::onPress(int touch) {
  const rt::TouchState t = engine().touch(touch);
  for (const Button& b : buttons_) {
    // The left and top edges count, the right and bottom ones do not; a tap in the gap between two
    // keys does nothing.
    if (t.x >= b.x && t.x < b.x + b.w && t.y >= b.y && t.y < b.y + b.h) {
      click();
      act(b);
      // Must leave at once: act() may have rebuilt buttons_ through show(), so neither b nor the
      // loop's iterators can be used any more.
      return;
    }
  }
}

void objPanelNube::act(const Button& b) {
  Cloud& c = game().cloud();
  switch (b.act) {
    case Act::TurnOn:
      c.turnOn();
      break;
    case Act::HaveCode:
      show(Mode::Pad);
      break;
    case Act::GiveCode:
      c.askLinkCode();
      code_.clear();
      show(Mode::Code);
      break;
    case Act::Close:
      close();
      break;
    case Act::Digit:
      // Digits beyond the full length are dropped.
      if (code_.size() < Cloud::kCodeDigits) code_ += b.digit;
      claimed_ = false;
      break;
    case Act::Delete:
      if (!code_.empty()) code_.pop_back();
      claimed_ = false;
      break;
    case Act::Ok:
      // An incomplete code is ignored without a message.
      if (code_.size() == Cloud::kCodeDigits) {
        c.claim(code_);
        claimed_ = true;
      }
      break;
  }
}

void objPanelNube::close() {
  engine().wakeAll();
  destroy();
}

void objPanelNube::onStep() {
  status();
}

void objPanelNube::status() {
  const Cloud& c = game().cloud();
  // Maps a request's state to the status line. A null pair as done leaves the line empty, for
  // modes where success shows itself in another way.
  auto say = [&](Cloud::Ask ask, const words::Words& done) {
    switch (ask) {
      case Cloud::Ask::Waiting:
        status_ = text(words::kConnecting);
        break;
      case Cloud::Ask::Offline:
        status_ = text(words::kOffline);
        break;
      case Cloud::Ask::Refused:
        status_ = text(words::kRefused);
        break;
      case Cloud::Ask::Done:
        status_ = done.es == nullptr ? "" : text(done);
        break;
      case Cloud::Ask::None:
        status_.clear();
        break;
    }
  };
  switch (mode_) {
    case Mode::Menu:
      // Once the account is made the menu offers what an account can do.
      if (c.on() && !buttons_.empty() && buttons_.front().act == Act::TurnOn) show(Mode::Menu);
      say(c.joining(), {nullptr, nullptr});
      break;
    case Mode::Code:
      say(c.linking(), {nullptr, nullptr});
      // The arrived code goes into code_, which is what makes the overlay start drawing it.
      if (c.linking() == Cloud::Ask::Done) code_ = c.linkCode();
      // Replaces the text say() has just set, because the player typed no code here that could be
      // wrong.
      if (c.linking() == Cloud::Ask::Refused) status_ = text(words::kOffline);
      break;
    case Mode::Pad:
      if (claimed_) say(c.claiming(), words::kLinked);
      break;
  }
}

std::string objPanelNube::typedCode() const {
  // Blanks show how many digits are left to type; a code received from Cloud needs none.
  return grouped(code_, mode_ == Mode::Pad);
}

void objPanelNube::onDrawOverlay(rt::Painter& p) const {
  // Drawn back to front: backdrop, card, then texts and buttons over them.
  p.stretched(kBackdrop, 0, 0, 0, engine().overlayWidth(), engine().overlayHeight());
  p.stretched(kCard, 0, kCardX, kCardY, kCardW, kCardH);
  p.text(kCentreX, kTitleY, text(words::kTitle), kTitleFont, rt::kWhite, rt::Align::Centre);
  p.text(kCentreX, kIntroY, intro_, kFont, rt::kWhite, rt::Align::Centre);
  constexpr double kLabelDy = 10;
  for (const Button& b : buttons_) {
    p.stretched(kKey, 0, b.x, b.y, b.w, b.h);
    p.text(b.x + b.w / 2, b.y + kLabelDy, b.label, kTitleFont, rt::kWhite, rt::Align::Centre);
  }
  if (mode_ == Mode::Code && !code_.empty()) {
    p.text(kCentreX, kCodeY, typedCode(), kCodeFont, rt::kWhite, rt::Align::Centre);
  }
  if (mode_ == Mode::Pad) p.text(kCentreX, kTypedY, typedCode(), kTitleFont, rt::kWhite, rt::Align::Centre);
  if (!status_.empty()) p.text(kCentreX, kStatusY, status_, kFont, rt::kWhite, rt::Align::Centre);
}

void objPanelNube::describe(rt::FieldSink& sink) const {
  sink.text("mode", mode_ == Mode::Menu ? "menu" : mode_ == Mode::Code ? "code" : "pad");
  sink.text("status", status_);
  // The bare digits, without the gap or blanks that typedCode() adds.
  sink.text("codigo", code_);
}

}  // namespace nevoria
