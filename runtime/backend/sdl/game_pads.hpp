#pragma once
// Game controllers on the desktop, through SDL's GameController: each one
// plugged in is opened (also while the game runs) and closed when it goes.
// The left stick (past a dead zone) or the d-pad is the pad's steering; A is
// Enter (the turbo, or a tap on the ringed button), Start is Space (the
// pause button). SDL knows most controllers from its own mapping table; a
// community mapping file named by SDL_GAMECONTROLLERCONFIG_FILE adds more,
// and so does NEVORIA_GAMECONTROLLERDB (a file of the same form), read at
// start.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <optional>

#include "runtime/input.hpp"

namespace rt {

class Log;

class GamePads {
 public:
  static constexpr double kDeadZone = 0.25;
  static constexpr double kAxisFull = 32767;

  /// Starts SDL's controller support (a failure leaves the game without one).
  explicit GamePads(Log* log);
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;
  ~GamePads();

  /// Takes a controller event: a key for the game when a button means one.
  std::optional<KeyEvent> handle(const SDL_Event& event);
  /// The steering of every controller together (the strongest push).
  [[nodiscard]] PadState state() const;
  [[nodiscard]] int connected() const { return static_cast<int>(pads_.size()); }
  /// A short rumble on every controller that has one.
  void rumble(int milliseconds);

 private:
  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  Log* log_;
  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace rt
