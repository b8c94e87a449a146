#pragma once
// PostgreSQL through libpq: a pool of connections to the URL given. A
// connection that the server dropped (a restart, a failover) is made again
// and the statement tried once more, so a database that comes back is used
// again at once; while it is away, calls throw DatabaseUnavailable.

#include <memory>
#include <string>

#include "service/connection_pool.hpp"
#include "service/database.hpp"

namespace nevoria::service {

class PostgresDatabase : public Database {
 public:
  static constexpr int kConnections = 48;
  static constexpr const char* kConnectTimeoutSeconds = "5";

  /// Connects to `url`; throws DatabaseUnavailable when the server cannot be reached.
  explicit PostgresDatabase(const std::string& url);
  ~PostgresDatabase() override;

  Rows read(std::string_view sql, const std::vector<Value>& params) override;
  Rows write(std::string_view sql, const std::vector<Value>& params) override;
  void script(std::string_view sql) override;
  [[nodiscard]] std::string kind() const override { return "postgresql"; }

  class Connection;

 private:
  ConnectionPool<Connection> pool_;
};

}  // namespace nevoria::service
