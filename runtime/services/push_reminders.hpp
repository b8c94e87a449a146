#pragma once
// Reminders that reach the player while the game is closed, where the
// platform has a push service (the browser's Web Push, through the online
// service): the pending local notifications are handed on to it. Where it
// has none (the desktop, headless), the local notifications' stand-in is all
// there is and every operation here does nothing.

#include <string>

namespace rt {

class PushReminders {
 public:
  enum class State {
    Unavailable,  // no push service here: nothing to switch
    Off,          // could be turned on
    Asking,       // the permission or the subscription is on its way
    On,           // subscribed: the pending list goes to the service
    Refused,      // the player (or the browser) said no
  };

  virtual ~PushReminders() = default;
  [[nodiscard]] virtual State state() const { return State::Unavailable; }
  /// From a tap: asks the player's permission, subscribes and registers the
  /// subscription with the service under the account of `token`.
  virtual void turnOn(const std::string& token) { (void)token; }
  /// Unsubscribes: nothing more is pushed.
  virtual void turnOff() {}
  /// The account the pending list is sent for (the title gives it each time it opens).
  virtual void setAccount(const std::string& token) { (void)token; }
};

/// A push service that answers at once, for headless runs and tests: it is
/// there once `setAvailable(true)`, and grants or refuses as told.
class FakePushReminders : public PushReminders {
 public:
  void setAvailable(bool available) { state_ = available ? State::Off : State::Unavailable; }
  void setGrants(bool grants) { grants_ = grants; }
  [[nodiscard]] State state() const override { return state_; }
  void turnOn(const std::string& token) override {
    if (state_ == State::Unavailable) return;
    account_ = token;
    state_ = grants_ ? State::On : State::Refused;
  }
  void turnOff() override {
    if (state_ != State::Unavailable) state_ = State::Off;
  }
  void setAccount(const std::string& token) override { account_ = token; }
  [[nodiscard]] const std::string& account() const { return account_; }

 private:
  State state_ = State::Unavailable;
  bool grants_ = true;
  std::string account_;
};

}  // namespace rt
