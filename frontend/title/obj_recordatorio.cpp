/*
 * Shows a button that switches push reminders on and off, offered while the cloud save is on and
 * reminders are available. Creation, each step and each handled tap end in follow(), which turns
 * the current push state into visibility and picture, so the object keeps no copy of that state.
 */
#include "frontend/title/obj_recordatorio.hpp"

#include "core/cloud/cloud_account.hpp"
#include "core/nevoria.hpp"
#include "core/words.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

using State = rt::PushReminders::State;

constexpr Words kLabel{"Recuerdame", "Remind me"};
constexpr Words kRefused{"Sin permiso", "Not allowed"};

const char* stateName(State s) {
  switch (s) {
    case State::Unavailable:
      return "unavailable";
    case State::Off:
      return "off";
    case State::Asking:
      return "asking";
    case State::On:
      return "on";
    case State::Refused:
      return "refused";
  }
  return "";
}

}  // namespace

// Each title opening hands the account on, so the list the start-up pass
// just scheduled goes to the service under it.
void objRecordatorio::onCreate() {
  const std::string account = token();
  if (!account.empty()) engine().pushReminders().setAccount(account);
  follow();
}

// The cloud save may be turned on, and the permission answered, while the
// title stands.
void objRecordatorio::onStep() {
  follow();
}

void objRecordatorio::onPress(int /*touch*/) {
  // Tests the live conditions, because visible() is only as fresh as the last follow().
  if (!offered()) return;
  rt::PushReminders& push = engine().pushReminders();
  click();
  switch (push.state()) {
    case State::On:
      push.turnOff();
      break;
    case State::Off:
    // A refusal is not final: the next tap calls turnOn again, just as from Off.
    case State::Refused:
      push.turnOn(token());
      break;
    // While the answer is pending a tap only clicks, so repeated taps start no second request.
    case State::Asking:
    case State::Unavailable:
      break;
  }
  follow();
}

void objRecordatorio::onDraw(rt::Painter& p) const {
  if (!visible()) return;
  p.self();
  const Words& w = engine().pushReminders().state() == State::Refused ? kRefused : kLabel;
  p.text(x(), y() + kLabelDy, pick(w.es, w.en), kFont, rt::kWhite, rt::Align::Centre);
}

void objRecordatorio::describe(rt::FieldSink& sink) const {
  sink.text("push", stateName(engine().pushReminders().state()));
  sink.text("shown", visible() ? "yes" : "no");
}

bool objRecordatorio::offered() const {
  return game().cloud().on() && engine().pushReminders().state() != State::Unavailable;
}

std::string objRecordatorio::token() const {
  // Loaded from the store on each call, so an account saved while the title stands is used by the
  // next tap.
  return cloud::CloudAccount::load(engine().store()).token;
}

void objRecordatorio::follow() {
  setVisible(offered());
  setImage(engine().pushReminders().state() == State::On ? kImageOn : kImageOff);
}

}  // namespace nevoria
