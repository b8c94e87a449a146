/*
 * Runs SQL against one SQLite file through a writing connection and a pool of read-only ones. A
 * read takes a connection from the pool; a write is queued, and whichever waiting caller finds no
 * commit under way runs the whole queue as one transaction. queueMutex_ covers the queue and the
 * done flags, writeMutex_ the writer connection, which batches share with scripts.
 */
#include "service/sqlite_database.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <unordered_map>

namespace nevoria::service {

/// One SQLite connection and its prepared statements, kept by their SQL.
class SqliteDatabase::Connection {
 public:
  Connection(const std::string& file, bool writer) {
    const int flags = writer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one
    // Connection at once; the writer is used under writeMutex_.
    if (sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw DatabaseUnavailable("cannot open " + file + ": " + why);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    exec(writer ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"
                : "PRAGMA synchronous=FULL;");
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    // SQLite refuses to close a connection that still has unfinalized statements, so these go
    // first.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  void exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      const std::string why = message != nullptr ? message : sqlite3_errstr(rc);
      sqlite3_free(message);
      fail(rc, why);
    }
  }

  Rows run(std::string_view sql, const std::vector<Value>& params) {
    sqlite3_stmt* stmt = prepared(sql);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const std::string name = "$" + std::to_string(i + 1);
      // params[0] is $1 and params[1] is $2; a number the statement doesn't mention gets index 0,
      // and its value is passed over.
      const int at = sqlite3_bind_parameter_index(stmt, name.c_str());
      if (at == 0) continue;
      const Value& v = params[i];
      if (const auto* n = std::get_if<std::int64_t>(&v)) {
        sqlite3_bind_int64(stmt, at, *n);
      } else if (const auto* s = std::get_if<std::string>(&v)) {
        sqlite3_bind_text(stmt, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(stmt, at);
      }
    }
    Rows out;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        fail(rc, why);
      }
      const int columns = sqlite3_column_count(stmt);
      auto& row = out.rows.emplace_back();
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
          row.emplace_back();
        } else {
          // Asking for the text first converts a number, so the byte count that follows measures
          // the converted form: 42 gives "42" and 2.
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
    }
    out.changed = sqlite3_changes(db_);
    sqlite3_reset(stmt);
    return out;
  }

 private:
  sqlite3_stmt* prepared(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, sqlite3_errmsg(db_));
    statements_.emplace(std::string(sql), stmt);
    return stmt;
  }

  [[noreturn]] static void fail(int rc, const std::string& why) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff = 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR ||
        primary == SQLITE_FULL || primary == SQLITE_CANTOPEN) {
      throw DatabaseUnavailable("sqlite: " + why);
    }
    throw DatabaseError("sqlite: " + why);
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

SqliteDatabase::SqliteDatabase(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::string file = (std::filesystem::path(dataDir) / kFileName).string();
  // The writer comes first because it may create the file, which a read-only open cannot do.
  writer_ = std::make_unique<Connection>(file, true);
  for (int i = 0; i < kReaders; ++i) readers_.add(std::make_unique<Connection>(file, false));
}

SqliteDatabase::~SqliteDatabase() = default;

Rows SqliteDatabase::read(std::string_view sql, const std::vector<Value>& params) {
  auto reader = readers_.take();
  return reader->run(sql, params);
}

Rows SqliteDatabase::write(std::string_view sql, const std::vector<Value>& params) {
  // Lives on this caller's stack and borrows its arguments; the loop below returns only once done
  // is set, so the pointer in the queue stays valid.
  PendingWrite mine{sql, &params, {}, nullptr, false};
  std::unique_lock lock(queueMutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    // An empty queue with this write not done means a batch already took it. Example: while A
    // commits, B and C queue up; B then takes both, and C sleeps until B marks it done.
    if (committing_ || queue_.empty()) {
      committed_.wait(lock);
      continue;
    }
    // No batch is being committed: this caller commits what is waiting (its own
    // write among it, unless an earlier batch took that already).
    committing_ = true;
    std::vector<PendingWrite*> batch;
    batch.swap(queue_);
    lock.unlock();
    commit(batch);
    lock.lock();
    // Setting done under the lock also makes the rows and errors stored by commit() visible to
    // their owners.
    for (PendingWrite* w : batch) w->done = true;
    committing_ = false;
    committed_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
  return std::move(mine.rows);
}

void SqliteDatabase::commit(const std::vector<PendingWrite*>& batch) {
  std::lock_guard lock(writeMutex_);
  try {
    // Takes the write lock at the start, so waiting for another writer happens before any
    // statement has run; a failure here gives the whole batch one error.
    writer_->exec("BEGIN IMMEDIATE");
  } catch (...) {
    for (PendingWrite* w : batch) w->error = std::current_exception();
    return;
  }
  // A statement that fails is undone alone; the others still commit.
  for (PendingWrite* w : batch) {
    try {
      w->rows = writer_->run(w->sql, *w->params);
    } catch (...) {
      w->error = std::current_exception();
    }
  }
  try {
    writer_->exec("COMMIT");
  } catch (...) {
    const std::exception_ptr failed = std::current_exception();
    try {
      writer_->exec("ROLLBACK");
    } catch (...) {
      // The transaction is gone already.
    }
    // Nothing was committed, so even callers whose own statement succeeded get the commit's error.
    for (PendingWrite* w : batch) w->error = failed;
  }
}

void SqliteDatabase::script(std::string_view sql) {
  std::lock_guard lock(writeMutex_);
  writer_->exec("BEGIN IMMEDIATE");
  try {
    writer_->exec(std::string(sql));
    writer_->exec("COMMIT");
  } catch (...) {
    try {
      writer_->exec("ROLLBACK");
    } catch (...) {
      // The transaction is gone already.
    }
    // Passes on the script's own error; the rollback's was swallowed above.
    throw;
  }
}

}  // namespace nevoria::service
