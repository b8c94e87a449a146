/*
 * Keeps the open controllers in a map keyed by SDL's instance id, which device events fill and
 * empty through handle. Button events come back from handle as keys at once, while state reads the
 * sticks and d-pads afresh on each call. If SDL's controller support does not start, the map stays
 * empty, so state and rumble find no pads.
 */
#include "runtime/backend/sdl/game_pads.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/services/log.hpp"
#include "runtime/types.hpp"

namespace rt {

namespace {

constexpr Uint16 kRumbleLow = 0x6000, kRumbleHigh = 0x9000;

// Scales a raw reading to -1..1: 16384 gives about 0.5, 8191 falls just under the dead zone and
// gives 0, and -32768 lands slightly past -1 and is clamped.
double axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
  const double v = SDL_GameControllerGetAxis(pad, a) / GamePads::kAxisFull;
  return std::abs(v) < GamePads::kDeadZone ? 0 : std::max(-1.0, std::min(1.0, v));
}

bool button(SDL_GameController* pad, SDL_GameControllerButton b) {
  return SDL_GameControllerGetButton(pad, b) != 0;
}

}  // namespace

GamePads::GamePads(Log* log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (log_ != nullptr) log_->line(std::string("no game controllers: ") + SDL_GetError());
    return;
  }
  ready_ = true;
  if (const char* file = std::getenv("NEVORIA_GAMECONTROLLERDB"); file != nullptr && *file != '\0') {
    if (SDL_GameControllerAddMappingsFromFile(file) < 0 && log_ != nullptr) {
      log_->line(std::string("game controller mappings not read from ") + file + ": " + SDL_GetError());
    }
  }
  // Controllers already plugged in arrive as added events too.
}

GamePads::~GamePads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  // Runs after the pads are closed, and only if the constructor's start succeeded, since SDL
  // counts starts and quits.
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::open(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) == SDL_FALSE) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;
  // The added event carries a device index, which can shift as pads come and go; the removed event
  // carries this instance id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.contains(id)) {
    // SDL counts opens of one device, so this gives back the extra one and the stored pointer
    // stays valid.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id] = pad;
  if (log_ != nullptr) {
    const char* name = SDL_GameControllerName(pad);
    log_->line(std::string("game controller: ") + (name != nullptr ? name : "unnamed"));
  }
}

void GamePads::close(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

std::optional<KeyEvent> GamePads::handle(const SDL_Event& event) {
  if (!ready_) return std::nullopt;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) return KeyEvent{keys::kEnter, down};
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) return KeyEvent{keys::kSpace, down};
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

PadState GamePads::state() const {
  PadState best;
  for (const auto& [id, pad] : pads_) {
    PadState s{axis(pad, SDL_CONTROLLER_AXIS_LEFTX), axis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
    // The d-pad, where pressed, is a push all the way.
    const double dx = (button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1 : 0) -
                      (button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1 : 0);
    const double dy = (button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1 : 0) -
                      (button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1 : 0);
    // Opposite directions cancel to 0, which leaves the stick's reading in place.
    if (dx != 0 || dy != 0) s = PadState{dx, dy};
    // On a tie the pad with the lower id keeps the steering; a d-pad diagonal (1, 1) measures
    // about 1.41 and beats a stick pushed straight to 1.
    if (std::hypot(s.x, s.y) > std::hypot(best.x, best.y)) best = s;
  }
  return best;
}

void GamePads::rumble(int milliseconds) {
  for (auto& [id, pad] : pads_)
    SDL_GameControllerRumble(pad, kRumbleLow, kRumbleHigh, static_cast<Uint32>(milliseconds));
}

}  // namespace rt
