#pragma once
// The embedded database: one SQLite file in the data folder, in WAL mode
// with a full sync of the log at every commit (an answered write survives
// the process being killed, or the machine losing power). One connection
// writes, a few others read beside it; a busy database is waited on.
// Writes that arrive together are committed together: one of the waiting
// callers runs them all in one transaction, one sync of the log for the
// lot, and each caller is answered after that commit, with its own result.

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/connection_pool.hpp"
#include "service/database.hpp"

struct sqlite3;

namespace nevoria::service {

class SqliteDatabase : public Database {
 public:
  static constexpr const char* kFileName = "nevoria.db";
  static constexpr int kReaders = 8;
  static constexpr int kBusyTimeoutMs = 5000;

  /// Opens (or makes) `dataDir`/nevoria.db; throws DatabaseUnavailable when it cannot.
  explicit SqliteDatabase(const std::string& dataDir);
  ~SqliteDatabase() override;

  Rows read(std::string_view sql, const std::vector<Value>& params) override;
  Rows write(std::string_view sql, const std::vector<Value>& params) override;
  void script(std::string_view sql) override;
  [[nodiscard]] std::string kind() const override { return "sqlite"; }

  class Connection;

 private:
  /// One caller's write, waiting for its batch's commit.
  struct PendingWrite {
    std::string_view sql;
    const std::vector<Value>* params;
    Rows rows;
    std::exception_ptr error;
    bool done = false;
  };
  /// Runs a batch of writes in one transaction (the writer connection's lock held).
  void commit(const std::vector<PendingWrite*>& batch);

  std::unique_ptr<Connection> writer_;
  std::mutex writeMutex_;  // the writer connection
  std::mutex queueMutex_;
  std::condition_variable committed_;
  std::vector<PendingWrite*> queue_;
  bool committing_ = false;
  ConnectionPool<Connection> readers_;
};

}  // namespace nevoria::service
