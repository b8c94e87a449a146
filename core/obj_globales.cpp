#include "core/obj_globales.hpp"

#include <string>

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/services/service_event.hpp"

namespace nevoria {

namespace {

struct NotificationText {
  const char* title;
  const char* body;
};

// The emoji: U+1F385 Father Christmas, U+1F384 Christmas tree, U+1F4B0 money
// bag; the titles have one space before them, the bodies none.
struct NotificationTexts {
  NotificationText daily;
  NotificationText christmas;
};

constexpr NotificationTexts kSpanish{
    {"Obten tu Recompensa Diaria \U0001F385\U0001F384", "Aqui tienes algunos Santa Coins\U0001F4B0"},
    {"JO JO JO Feliz Navidad! \U0001F385\U0001F384", "Gracias por jugar Nevoria"},
};
constexpr NotificationTexts kEnglish{
    {"Get your Daily Reward \U0001F385\U0001F384", "Here are some Santa Coins\U0001F4B0"},
    {"HO HO HO Merry Christmas! \U0001F385\U0001F384", "Thanks for playing Nevoria"},
};

constexpr int kChristmasMonth = 12;
constexpr int kChristmasDay = 25;

}  // namespace

// The start-up pass, in this order.
void objGlobales::onCreate() {
  save().carga_configuracion();
  save().recompensa_diaria();

  // The reminder fires at this time of day tomorrow; the greeting at the
  // first moment of next year's Christmas (also when this year's is ahead).
  const rt::DateTime present = engine().clock().now();
  const rt::DateTime reminderAt = rt::addDays(present, 1);
  const rt::DateTime christmasAt{present.year + 1, kChristmasMonth, kChristmasDay, 0, 0, 0};

  const NotificationTexts& texts = pick(kSpanish, kEnglish);

  cancelPending(kDailyPayload);
  cancelPending(kChristmasPayload);
  rt::Notifications& n = engine().notifications();
  n.schedule(reminderAt, texts.daily.title, texts.daily.body, kDailyPayload);
  n.schedule(christmasAt, texts.christmas.title, texts.christmas.body, kChristmasPayload);
}

void objGlobales::cancelPending(const char* payload) const {
  rt::Notifications& n = engine().notifications();
  for (const rt::PendingNotification& p : n.pending()) {
    if (p.payload == payload) n.cancel(p.id);
  }
}

// A failed operation is logged and otherwise ignored; every other answer (a
// registration, a delivered or opened notification) has no effect.
void objGlobales::onServiceEvent(const rt::ServiceEvent& event) {
  if (event.source != rt::ServiceEvent::Source::Notifications) return;
  if (event.get("status") == "0") engine().log().line("error=" + event.get("error"));
}

}  // namespace nevoria
