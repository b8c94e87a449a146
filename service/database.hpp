#pragma once
// The one small interface the service keeps its data behind: SQLite in a
// data folder (the default) or PostgreSQL. Statements use $1, $2, … for
// their parameters and the same SQL runs on both; each call is one
// statement, committed before it returns.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nevoria::service {

/// A parameter: NULL, a whole number or a text.
using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// What a statement gave: its rows (each column as text, or nothing for
/// NULL) and the number of rows it changed.
struct Rows {
  std::vector<std::vector<std::optional<std::string>>> rows;
  long long changed = 0;

  [[nodiscard]] bool empty() const { return rows.empty(); }
  /// Column `c` of row `r` as text ("" for NULL).
  [[nodiscard]] std::string text(std::size_t r, std::size_t c) const;
  /// Column `c` of row `r` as a whole number (0 for NULL).
  [[nodiscard]] std::int64_t number(std::size_t r, std::size_t c) const;
};

/// The database cannot be reached now (down, restarting, busy past its
/// timeout): the client is asked to come back later (503).
class DatabaseUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A statement the database refused (a fault of the service's own).
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One versioned schema step of service/migrations/ (NNNN_name.sql).
struct Migration {
  int version = 0;
  std::string name;
  std::string sql;
};
/// Every migration of the repository, in version order (built in).
const std::vector<Migration>& builtInMigrations();

class Database {
 public:
  virtual ~Database() = default;
  /// Runs a statement that only reads.
  virtual Rows read(std::string_view sql, const std::vector<Value>& params) = 0;
  /// Runs a statement that writes; it is durable when this returns.
  virtual Rows write(std::string_view sql, const std::vector<Value>& params) = 0;
  /// Runs several statements (no parameters) as one transaction.
  virtual void script(std::string_view sql) = 0;
  /// "sqlite" or "postgresql".
  [[nodiscard]] virtual std::string kind() const = 0;

  /// Applies the migrations not yet recorded in `schema_migrations`, each in
  /// a transaction of its own; returns how many it applied.
  int migrate(const std::vector<Migration>& migrations);
};

/// Opens the database a command line names: a `postgresql://` (or
/// `postgres://`) URL, or else SQLite in `dataDir`.
std::unique_ptr<Database> openDatabase(const std::string& url, const std::string& dataDir);

}  // namespace nevoria::service
