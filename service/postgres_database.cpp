/*
 * Runs SQL on PostgreSQL over a fixed pool of libpq connections. Each call takes one connection
 * from the pool and hands it the statement. Single statements with parameters go through
 * Connection::run, which tries once more after a lost connection, while scripts go through
 * Connection::exec, which does not repeat them. Failures are sorted by connection status and
 * SQLSTATE into DatabaseUnavailable, for a state that may pass, and DatabaseError, for a statement
 * the server rejected.
 */
#include "service/postgres_database.hpp"

#include <libpq-fe.h>

#include <array>

namespace nevoria::service {
namespace {

/// SQLSTATE classes that mean "not now" rather than "never": connection
/// faults, too many connections, a server shutting down or starting.
bool unavailableState(const char* state) {
  // libpq sets no SQLSTATE on errors it raises itself, such as a broken connection.
  if (state == nullptr) return true;
  const std::string s(state);
  // The prefixes choose whole groups: 57P01 (server shutdown) matches "57P", but 57014 (query
  // cancelled) does not. 40001 is a serialization failure, which can succeed when repeated.
  return s.rfind("08", 0) == 0 || s.rfind("53", 0) == 0 || s.rfind("57P", 0) == 0 || s == "40001";
}

}  // namespace

/// One libpq connection, made again when the server has dropped it.
class PostgresDatabase::Connection {
 public:
  // A failed connect does not throw here; the next run() or exec() sees the bad status and
  // reconnects.
  explicit Connection(std::string url) : url_(std::move(url)) { connect(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (conn_ != nullptr) PQfinish(conn_);
  }

  /// Runs `sql` with `params`, once more on a fresh connection if this one was lost.
  Rows run(std::string_view sql, const std::vector<Value>& params) {
    // Two attempts at most: a loss in the first reconnects and loops, a loss in the second throws.
    // reconnect() itself throws when the server is still away.
    for (int attempt = 0;; ++attempt) {
      if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) reconnect();
      PGresult* result = send(sql, params);
      const ExecStatusType status = PQresultStatus(result);
      // collect() takes over the result and clears it.
      if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return collect(result);
      const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
      // The message is copied and the state judged before PQclear, because both strings belong to
      // the result.
      const std::string why = PQresultErrorMessage(result);
      const bool lost = PQstatus(conn_) != CONNECTION_OK || unavailableState(state);
      PQclear(result);
      if (!lost) throw DatabaseError("postgresql: " + why);
      if (attempt > 0) throw DatabaseUnavailable("postgresql: " + why);
      reconnect();
    }
  }

  void exec(const std::string& sql) {
    if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) reconnect();
    // PQexec accepts several statements in one string, which script() relies on; PQexecParams
    // takes only one.
    PGresult* result = PQexec(conn_, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
      PQclear(result);
      return;
    }
    const std::string why = PQresultErrorMessage(result);
    const bool lost =
        PQstatus(conn_) != CONNECTION_OK || unavailableState(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    PQclear(result);
    if (lost) throw DatabaseUnavailable("postgresql: " + why);
    // A script that fails halfway leaves its transaction open and aborted. Without this, later
    // statements on the same connection would be refused.
    PGresult* rollback = PQexec(conn_, "ROLLBACK");
    PQclear(rollback);
    throw DatabaseError("postgresql: " + why);
  }

 private:
  void connect() {
    // The final argument 1 lets "dbname" hold a whole URL. Later keywords win in libpq, so a
    // connect_timeout inside the URL overrides the one placed before it.
    const std::array<const char*, 3> keys{"connect_timeout", "dbname", nullptr};
    const std::array<const char*, 3> values{kConnectTimeoutSeconds, url_.c_str(), nullptr};
    conn_ = PQconnectdbParams(keys.data(), values.data(), 1);
  }

  void reconnect() {
    if (conn_ != nullptr) PQfinish(conn_);
    connect();
    if (PQstatus(conn_) != CONNECTION_OK) {
      throw DatabaseUnavailable(std::string("postgresql: ") + PQerrorMessage(conn_));
    }
  }

  PGresult* send(std::string_view sql, const std::vector<Value>& params) {
    // Sized up front and never grown, so the c_str() pointers taken below stay valid until the
    // query is sent.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> pointers(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        texts[i] = std::to_string(*n);
      } else if (const auto* s = std::get_if<std::string>(&params[i])) {
        texts[i] = *s;
      } else {
        continue;  // NULL
      }
      pointers[i] = texts[i].c_str();
      lengths[i] = static_cast<int>(texts[i].size());
    }
    const std::string statement(sql);
    // Null for the types lets the server infer them; null formats and the final 0 mean text both
    // ways.
    return PQexecParams(conn_, statement.c_str(), static_cast<int>(params.size()), nullptr, pointers.data(),
                        lengths.data(), nullptr, 0);
  }

  static Rows collect(PGresult* result) {
    Rows out;
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    out.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      auto& row = out.rows.emplace_back();
      for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(result, r, c) == 1) {
          row.emplace_back();
        } else {
          // Numbers also arrive as text, so non-null columns are strings whatever their SQL type.
          row.emplace_back(
              std::string(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c))));
        }
      }
    }
    const char* changed = PQcmdTuples(result);
    // The count is an empty string for commands that have none, and std::stoll would throw on
    // that.
    out.changed = (changed != nullptr && *changed != '\0') ? std::stoll(changed) : 0;
    PQclear(result);
    return out;
  }

  std::string url_;
  PGconn* conn_ = nullptr;
};

PostgresDatabase::PostgresDatabase(const std::string& url) {
  // The first connection shows at once whether the server is there; the
  // others are made the same way.
  for (int i = 0; i < kConnections; ++i) {
    auto c = std::make_unique<Connection>(url);
    // Forces the check the constructor of Connection leaves out: a bad connection is retried once,
    // then throws.
    c->exec("SELECT 1");
    pool_.add(std::move(c));
  }
}

// Defined here because destroying the pool needs the complete Connection type, which the header
// only declares.
PostgresDatabase::~PostgresDatabase() = default;

Rows PostgresDatabase::read(std::string_view sql, const std::vector<Value>& params) {
  auto c = pool_.take();
  return c->run(sql, params);
}

Rows PostgresDatabase::write(std::string_view sql, const std::vector<Value>& params) {
  auto c = pool_.take();
  return c->run(sql, params);
}

void PostgresDatabase::script(std::string_view sql) {
  auto c = pool_.take();
  // The newline keeps a trailing "--" comment in the script from swallowing the COMMIT, and the
  // semicolon ends a last statement that lacks its own.
  c->exec("BEGIN;\n" + std::string(sql) + "\n;COMMIT;");
}

}  // namespace nevoria::service
