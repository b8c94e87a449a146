/*
 * Forwards the reminder calls to the page's push object. The script checks that the object exists
 * before using it, so on a page without one the commands do nothing.
 */
#include "runtime/backend/web/web_push.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(int, nv_push_state, (), { return Module.page.push ? Module.page.push.state() : 0; });
EM_JS(void, nv_push_turn_on, (const char* token), { if (Module.page.push) Module.page.push.turnOn(UTF8ToString(token)); });
EM_JS(void, nv_push_turn_off, (), { if (Module.page.push) Module.page.push.turnOff(); });
EM_JS(void, nv_push_account, (const char* token), { if (Module.page.push) Module.page.push.setAccount(UTF8ToString(token)); });
EM_JS(void, nv_push_pending, (const char* text), { if (Module.page.push) Module.page.push.pending(UTF8ToString(text)); });
// clang-format on

namespace rt {

PushReminders::State WebPushReminders::state() const {
  const int s = nv_push_state();
  // The page answers with a plain number, so one outside the range from Unavailable to Refused
  // becomes Unavailable and is not cast.
  return s >= static_cast<int>(State::Unavailable) && s <= static_cast<int>(State::Refused)
             ? static_cast<State>(s)
             : State::Unavailable;
}

void WebPushReminders::turnOn(const std::string& token) {
  // The pointer has to last only for this call, because the script decodes it into a JavaScript
  // string before it returns.
  nv_push_turn_on(token.c_str());
}

void WebPushReminders::turnOff() {
  nv_push_turn_off();
}

void WebPushReminders::setAccount(const std::string& token) {
  nv_push_account(token.c_str());
}

void WebPushReminders::pending(const std::string& notificationsText) {
  nv_push_pending(notificationsText.c_str());
}

}  // namespace rt
