#pragma once
// Local notifications. Each operation is answered, on the next frame, by a
// service event with "status", "type", "error" and "payload"; the pending
// list is kept in a file so that it survives the program, as on a phone.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/services/calendar.hpp"
#include "runtime/services/service_event.hpp"

namespace rt {

struct PendingNotification {
  int id = 0;
  DateTime fire;
  std::string title;
  std::string body;
  std::string payload;
};

class Notifications {
 public:
  /// A service keeping its pending list in `file` (in memory only when empty).
  explicit Notifications(std::filesystem::path file = {});

  [[nodiscard]] std::vector<PendingNotification> pending() const { return pending_; }
  /// Cancels the pending notification with this id.
  void cancel(int id);
  /// Schedules a notification; returns its id (0 when the service refused).
  int schedule(const DateTime& fire, const std::string& title, const std::string& body,
               const std::string& payload);
  /// Makes every operation answer with a failure (scripts: `notifications failing`).
  void setFailing(bool failing) { failing_ = failing; }
  [[nodiscard]] bool failing() const { return failing_; }

  /// A notification that reached the player by another way (a push while
  /// the game was closed): answered as a local one would be, with `type`
  /// "delivered" (shown) or "opened" (tapped) and its payload.
  void received(const std::string& type, const std::string& payload) { answer(type, true, payload); }

  /// The answers raised since the last call, in order.
  std::vector<ServiceEvent> takeEvents();

  /// How many times the pending list has been written to its file, so a
  /// backend that keeps a copy elsewhere knows when to copy it again.
  [[nodiscard]] int writes() const { return writes_; }

  /// Reads and writes the file format (one notification per line).
  static std::vector<PendingNotification> readFile(const std::filesystem::path& file);
  static bool writeFile(const std::filesystem::path& file, const std::vector<PendingNotification>& list);

 private:
  void answer(const std::string& type, bool ok, const std::string& payload);
  void persist();
  std::filesystem::path file_;
  std::vector<PendingNotification> pending_;
  std::vector<ServiceEvent> events_;
  bool failing_ = false;
  int nextId_ = 1;
  int writes_ = 0;
};

}  // namespace rt
