/*
 * Runs one delivery pass from the command line: the arguments are read as option and value pairs,
 * then the database is opened and migrated, and a PushService delivers what is due at the given
 * time. Bad arguments end with status 2 before the database is touched, and an exception from the
 * work gives 1. Reminders left to retry still end with status 0.
 */
#include "service/push/send_due.hpp"

#include <iostream>

#include "service/database.hpp"
#include "service/push/push_requests.hpp"
#include "service/push/push_service.hpp"

namespace nevoria::push {

namespace {

constexpr const char* kUsage =
    "usage: nevoria-service send-due --data DIR [--db postgresql://...] [--push-allow PREFIX]...\n"
    "                                [--push-subject URL] --now TIME\n";

int fail(const std::string& why) {
  std::cerr << "nevoria-service send-due: " << why << '\n' << kUsage;
  return 2;
}

}  // namespace

int sendDueCommand(const std::vector<std::string>& args) {
  std::string dataDir = "nevoria-data";
  std::string dbUrl;
  std::optional<std::int64_t> now;
  PushOptions options;
  options.intervalSeconds = 0;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& a = args[i];
    // Checked before the option's name, so a lone unknown option is reported as missing its value.
    if (i + 1 >= args.size()) return fail("missing value: " + a);
    const std::string& value = args[i + 1];
    if (a == "--data") {
      dataDir = value;
    } else if (a == "--db") {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (value.rfind("postgresql://", 0) != 0 && value.rfind("postgres://", 0) != 0)
        return fail("--db: a postgresql:// URL");
      dbUrl = value;
    } else if (a == "--push-allow") {
      options.allowedPrefixes.push_back(value);
    } else if (a == "--push-subject") {
      options.subject = value;
    } else if (a == "--now") {
      now = parseIsoInstant(value);
      if (!now) return fail("--now: ISO 8601 with its offset, as 2027-01-04T10:00:00+01:00");
    } else {
      return fail("unknown option " + a);
    }
  }
  if (!now) return fail("--now TIME is needed");
  try {
    const std::unique_ptr<service::Database> db = service::openDatabase(dbUrl, dataDir);
    // Must come before PushService, whose constructor already reads or makes the key pair in the
    // database.
    db->migrate(service::builtInMigrations());
    PushService push(*db, options);
    const ReminderDelivery::Tally t = push.deliverDue(*now);
    std::cout << "send-due: " << t.delivered << " delivered, " << t.retried << " to retry, " << t.abandoned
              << " given up, " << t.droppedSubscriptions << " subscriptions dropped\n";
  } catch (const std::exception& e) {
    std::cerr << "nevoria-service send-due: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace nevoria::push
