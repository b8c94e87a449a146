#pragma once
// A fixed set of connections lent out one caller at a time: a caller waits
// for a free one, uses it alone, and hands it back when its lease ends.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace nevoria::service {

template <class Connection>
class ConnectionPool {
 public:
  /// One connection on loan; back in the pool when this goes.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> c) : pool_(pool), c_(std::move(c)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.giveBack(std::move(c_)); }
    Connection& operator*() const { return *c_; }
    Connection* operator->() const { return c_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> c_;
  };

  void add(std::unique_ptr<Connection> c) { giveBack(std::move(c)); }

  Lease take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !free_.empty(); });
    std::unique_ptr<Connection> c = std::move(free_.back());
    free_.pop_back();
    return Lease(*this, std::move(c));
  }

 private:
  void giveBack(std::unique_ptr<Connection> c) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(std::move(c));
    }
    freed_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> free_;
};

}  // namespace nevoria::service
