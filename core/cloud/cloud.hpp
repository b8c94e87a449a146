#pragma once
// Cloud: the game's side of the online service. It keeps the device's
// account (cloud_account.hpp) and the save in step (cloud_sync.hpp), makes
// the account when the player turns the cloud save on, asks for a link code
// for another phone and claims one, and carries the requests of the scenes
// that talk to the service (the leaderboard, posting a run): they send
// through it and pick their answer up by its id in a later frame. It runs
// once a frame, before the frame's events, and never waits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/cloud/cloud_account.hpp"
#include "core/cloud/cloud_sync.hpp"
#include "runtime/services/http.hpp"

namespace rt {
class Engine;
}

namespace nevoria {
struct GameState;
class SaveFile;
}  // namespace nevoria

namespace nevoria::cloud {

class Cloud {
 public:
  /// An answer no scene picked up within this many frames is dropped.
  static constexpr std::int64_t kKeepAnswerFrames = 10 * rt::kFramesPerSecond;
  /// A link code is this many digits.
  static constexpr std::size_t kCodeDigits = 8;

  /// Where a request of the player's stands (turning on, a link code, a claim).
  enum class Ask { None, Waiting, Done, Refused, Offline };

  Cloud(GameState& state, SaveFile& save, rt::Engine& engine);

  /// Once a frame: collects the network's answers and moves the sync on.
  void frame();
  /// Holds everything (a replay being watched writes nothing): nothing is
  /// sent or collected until it is let go again.
  void hold(bool held) { silent_ = held; }

  [[nodiscard]] bool on() const { return account_.on(); }
  /// The account's player id ("" while off): not a secret, it names runs.
  [[nodiscard]] const std::string& player() const { return account_.player; }
  [[nodiscard]] const CloudSync& sync() const { return sync_; }

  /// Turns the cloud save on: makes the account, then syncs.
  void turnOn();
  [[nodiscard]] Ask joining() const { return join_.ask; }

  /// Asks for a one-time code that carries the account to another phone.
  void askLinkCode();
  [[nodiscard]] Ask linking() const { return link_.ask; }
  /// The code once it came ("" before).
  [[nodiscard]] const std::string& linkCode() const { return code_; }

  /// Claims another phone's code: this device takes that account and syncs.
  void claim(const std::string& code);
  [[nodiscard]] Ask claiming() const { return claim_.ask; }

  /// Sends a request of a scene, signed with the account when it has one;
  /// returns its id. `take` hands its answer over once it came.
  int send(rt::HttpRequest request);
  std::optional<rt::HttpAnswer> take(int id);

 private:
  struct Pending {
    int id = 0;
    Ask ask = Ask::None;
  };
  void started();
  void joined(const rt::HttpAnswer& a, Pending& p);
  void linked(const rt::HttpAnswer& a);
  void adopt(const std::string& player, const std::string& token);
  bool route(const rt::HttpAnswer& a);

  rt::Engine& engine_;
  CloudAccount account_;
  CloudSync sync_;
  bool begun_ = false;
  bool silent_ = false;
  Pending join_;
  Pending link_;
  Pending claim_;
  std::string code_;
  struct Kept {
    rt::HttpAnswer answer;
    std::int64_t frame = 0;
  };
  std::map<int, std::int64_t> asked_;  // scene requests in flight, by id: when sent
  std::map<int, Kept> answers_;        // their answers, until taken
};

}  // namespace nevoria::cloud
