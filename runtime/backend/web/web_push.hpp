#pragma once
// Reminders by Web Push in the browser: the page's push module
// (page/push.js) asks the permission, subscribes and talks to the online
// service; this side hands it the account and the pending list.

#include <string>

#include "runtime/services/push_reminders.hpp"

namespace rt {

class WebPushReminders : public PushReminders {
 public:
  [[nodiscard]] State state() const override;
  void turnOn(const std::string& token) override;
  void turnOff() override;
  void setAccount(const std::string& token) override;
  /// The pending notifications file changed: its text goes to the page.
  void pending(const std::string& notificationsText);
};

}  // namespace rt
