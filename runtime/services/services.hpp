#pragma once
// The platform services the game reaches through its engine. The program
// owns them; the headless harness and the desktop and browser backends each
// fill this in.

#include "runtime/services/ads.hpp"
#include "runtime/services/audio.hpp"
#include "runtime/services/clock.hpp"
#include "runtime/services/device.hpp"
#include "runtime/services/high_scores.hpp"
#include "runtime/services/http.hpp"
#include "runtime/services/ini.hpp"
#include "runtime/services/log.hpp"
#include "runtime/services/notifications.hpp"
#include "runtime/services/push_reminders.hpp"
#include "runtime/services/random.hpp"

namespace rt {

struct Services {
  IniStore* store = nullptr;
  Clock* clock = nullptr;
  Device* device = nullptr;
  Notifications* notifications = nullptr;
  Ads* ads = nullptr;
  HighScores* scores = nullptr;
  Audio* audio = nullptr;
  Log* log = nullptr;
  Random* random = nullptr;
  /// The network to the online service (none: every request goes unanswered).
  Http* http = nullptr;
  /// Reminders by push where the platform has them (none: the local stand-in only).
  PushReminders* push = nullptr;
};

/// The services a program holds under these names (`store`, `clock`, `device`,
/// `notifications`, `ads`, `scores`, `log`, `random`, `http`), with its audio: what
/// each host hands its engine.
template <class Program>
Services servicesOf(Program& program, Audio& audio) {
  Services s;
  s.store = program.store.get();
  s.clock = &program.clock;
  s.device = &program.device;
  s.notifications = program.notifications.get();
  s.ads = &program.ads;
  s.scores = &program.scores;
  s.audio = &audio;
  s.log = program.log.get();
  s.random = &program.random;
  s.http = program.http.get();
  if constexpr (requires { program.push; }) s.push = &program.push;
  return s;
}

}  // namespace rt
