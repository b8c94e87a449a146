#pragma once
// CloudSync: keeps this device's save and the cloud's the same. At start it
// reads the cloud's copy and merges it in (save_merge.hpp); after every
// write-through operation that raises the revision it waits for the game to
// be quiet a moment, then sends the save with the revision it last saw
// (If-Match). When the cloud holds a newer copy (412) it reads it, merges
// and sends again. Without an answer (offline, the service busy) it tries
// again later, waiting longer each time, and says nothing to the player.
// The local save is written only with a merge that keeps everything it
// had, never with an older or unreadable copy.

#include <cstdint>
#include <string>

#include "runtime/services/http.hpp"
#include "runtime/types.hpp"

namespace rt {
class Engine;
}

namespace nevoria {
struct GameState;
class SaveFile;
}  // namespace nevoria

namespace nevoria::cloud {

struct CloudAccount;

class CloudSync {
 public:
  /// Quiet frames after the last change before the save is sent.
  static constexpr std::int64_t kPushDelayFrames = 2 * rt::kFramesPerSecond;
  /// The first wait after a failed try, doubled each time up to the longest.
  static constexpr std::int64_t kFirstRetryFrames = 10 * rt::kFramesPerSecond;
  static constexpr std::int64_t kLongestRetryFrames = 5 * 60 * rt::kFramesPerSecond;
  /// A conflict answered this many times in a row waits like a failure.
  static constexpr int kConflictsInARow = 3;

  enum class Phase {
    Off,      // no account
    Pulling,  // reading the cloud's copy
    Pushing,  // sending ours
    Idle,     // the same on both sides, or waiting for a change to settle
    Waiting,  // a try failed: waiting to try again
  };

  CloudSync(GameState& state, SaveFile& save, rt::Engine& engine, CloudAccount& account)
      : state_(state), save_(save), engine_(engine), account_(account) {}

  /// Starts (or starts again) with the account: reads the cloud's copy.
  void begin();
  /// Once a frame: notices changes, sends the save when it is due.
  void frame(std::int64_t now);
  /// An answer to one of this machine's requests; false when it is not one.
  bool answer(const rt::HttpAnswer& a, std::int64_t now);

  [[nodiscard]] Phase phase() const { return phase_; }
  /// The revision the cloud acknowledged last (-1 before any).
  [[nodiscard]] double synced() const { return synced_; }

 private:
  void pull();
  void push(const std::string& text);
  void pulled(const rt::HttpAnswer& a, std::int64_t now);
  void pushed(const rt::HttpAnswer& a, std::int64_t now);
  void failed(std::int64_t now, int retryAfterSeconds);
  /// Writes a merged save here and reads it into the game state.
  void applyLocally(const std::string& text);
  /// This device's save as it stands on disk; false when it cannot be read.
  bool localText(std::string& text) const;
  rt::HttpRequest request(const std::string& method) const;
  void keepSeen(const std::string& etag);

  GameState& state_;
  SaveFile& save_;
  rt::Engine& engine_;
  CloudAccount& account_;
  Phase phase_ = Phase::Off;
  int inFlight_ = 0;  // the id of the request being answered, 0 for none
  Phase retryPhase_ = Phase::Pulling;
  std::int64_t retryAt_ = 0;
  std::int64_t retryWait_ = kFirstRetryFrames;
  std::int64_t pushAt_ = -1;  // when a settled change is sent; -1 none
  double watched_ = -1;       // the state's revision last looked at
  double synced_ = -1;
  double sending_ = 0;  // the revision being sent
  int conflicts_ = 0;
};

}  // namespace nevoria::cloud
