/*
 * Opens what a host keeps in its data folder.
 */
#include "runtime/services/host_services.hpp"

#include <system_error>

namespace rt {

void HostServices::openDataFolder(const std::filesystem::path& dir, TextOut* logEcho) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The log comes before the store, which holds a plain pointer to it, and before the line
  // reporting a failed folder.
  log = std::make_unique<Log>(dir / kLogFile, logEcho);
  if (ec) log->line("cannot make the data folder " + dir.string() + ": " + ec.message());
  store = std::make_unique<IniStore>(dir, log.get());
  notifications = std::make_unique<Notifications>(dir / kNotificationsFile);
}

}  // namespace rt
