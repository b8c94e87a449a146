/*
 * Wires the database, key pair, endpoint guard and sender together, and runs deliveries from a
 * background thread. The timer loop and outside callers both go through deliverDue, which one
 * mutex serialises; a second mutex guards the stop flag. The destructor raises that flag, wakes
 * the thread and joins it, so a delivery already under way finishes first.
 */
#include "service/push/push_service.hpp"

#include <chrono>
#include <iostream>

namespace nevoria::push {

namespace {

void logLine(const std::string& line) {
  std::clog << line << '\n';
}

}  // namespace

PushService::PushService(service::Database& db, PushOptions options)
    : store_(db),
      options_(std::move(options)),
      vapid_(store_.vapidKey(nowSeconds()), options_.subject),
      guard_(options_.allowedPrefixes),
      sender_(vapid_, guard_) {}

PushService::~PushService() {
  {
    const std::lock_guard<std::mutex> lock(timerMutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (timer_.joinable()) timer_.join();
}

std::int64_t PushService::nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

ReminderDelivery::Tally PushService::deliverDue(std::int64_t now) {
  const std::lock_guard<std::mutex> lock(deliveryMutex_);
  return ReminderDelivery(store_, sender_, logLine).deliverDue(now);
}

void PushService::startTimer() {
  // Zero or less means no timer, and a second call leaves the running one alone.
  if (options_.intervalSeconds <= 0 || timer_.joinable()) return;
  timer_ = std::thread([this] { timerLoop(); });
}

void PushService::timerLoop() {
  std::unique_lock<std::mutex> lock(timerMutex_);
  while (!stopping_) {
    if (wake_.wait_for(lock, std::chrono::seconds(options_.intervalSeconds), [this] { return stopping_; }))
      return;
    // Unlocked while delivering, so the destructor can set stopping_ meanwhile; the loop sees it
    // after relocking.
    lock.unlock();
    try {
      deliverDue(nowSeconds());
    } catch (const std::exception& e) {
      // A database that is away now is tried again on the next tick.
      logLine(std::string("push: delivery stopped for now: ") + e.what());
    }
    lock.lock();
  }
}

}  // namespace nevoria::push
