#pragma once
// What every host owns, declared once: the device, the high scores, the
// generator, and over its data folder the log, the save store and the
// pending notifications. Each host (headless, desktop, browser) derives
// from it and adds what differs between them, its clock, advertising,
// audio and network; `servicesOf` hands them all to its engine.

#include <filesystem>
#include <memory>

#include "runtime/services/device.hpp"
#include "runtime/services/high_scores.hpp"
#include "runtime/services/ini.hpp"
#include "runtime/services/log.hpp"
#include "runtime/services/notifications.hpp"
#include "runtime/services/random.hpp"

namespace rt {

struct HostServices {
  /// The data folder's file names.
  static constexpr const char* kLogFile = "nevoria.log";
  static constexpr const char* kNotificationsFile = "notifications.txt";

  Device device;
  HighScores scores;
  Random random;
  std::unique_ptr<Log> log;
  std::unique_ptr<IniStore> store;
  std::unique_ptr<Notifications> notifications;

 protected:
  /// Makes the data folder `dir` (a folder that cannot be made is logged:
  /// the game plays on unsaved), its log (each line echoed to `logEcho`
  /// unless null), the save store and the pending notifications.
  void openDataFolder(const std::filesystem::path& dir, TextOut* logEcho);
};

}  // namespace rt
