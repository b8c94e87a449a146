/*
 * Reads cells out of results, brings the schema up to date and picks the backend from the URL's
 * prefix.
 */
#include "service/database.hpp"

#include <charconv>
#include <set>

#include "service/postgres_database.hpp"
#include "service/sqlite_database.hpp"

namespace nevoria::service {

std::string Rows::text(std::size_t r, std::size_t c) const {
  // at() throws std::out_of_range for a row or column that is not there; only NULL becomes "".
  const std::optional<std::string>& v = rows.at(r).at(c);
  return v ? *v : std::string();
}

std::int64_t Rows::number(std::size_t r, std::size_t c) const {
  const std::string v = text(r, c);
  std::int64_t n = 0;
  // n stays 0 when the text does not start with a number or overflows.
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}

int Database::migrate(const std::vector<Migration>& migrations) {
  write(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, name TEXT NOT NULL, "
      "applied BIGINT NOT NULL)",
      {});
  int applied = 0;
  for (const Migration& m : migrations) {
    const Rows done =
        read("SELECT version FROM schema_migrations WHERE version = $1", {std::int64_t{m.version}});
    if (!done.empty()) continue;
    try {
      // The step and its record share one transaction, so neither stays without the other. The
      // line break keeps a closing -- comment in m.sql from swallowing the semicolon.
      script(m.sql + "\n;INSERT INTO schema_migrations (version, name, applied) VALUES (" +
             std::to_string(m.version) + ", '" + m.name + "', 0);");
      ++applied;
    } catch (const DatabaseError&) {
      // Another instance may have applied it at the same moment.
      if (read("SELECT version FROM schema_migrations WHERE version = $1", {std::int64_t{m.version}})
              .empty()) {
        // Still unrecorded, so the failure was real; a step recorded by another instance is passed
        // over and not counted.
        throw;
      }
    }
  }
  return applied;
}

std::unique_ptr<Database> openDatabase(const std::string& url, const std::string& dataDir) {
  if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
    return std::make_unique<PostgresDatabase>(url);
  }
  return std::make_unique<SqliteDatabase>(dataDir);
}

}  // namespace nevoria::service
