#pragma once
// GameObject: the base of every Nevoria object. It reaches the game through
// the engine it lives in (no globals), so two games can run side by side.

#include <array>
#include <string>

#include "runtime/engine.hpp"
#include "runtime/instance.hpp"

namespace nevoria {

class Nevoria;
class SaveFile;
struct GameState;

/// Names one of the small interfaces through which objects hand things to
/// each other (the level frame's, frontend/level_frame/level_hooks.hpp):
/// the address of the interface's own tag, hookId<Interface>().
using HookId = const void*;
template <class Interface>
inline constexpr char kHookTag = 0;
template <class Interface>
constexpr HookId hookId() {
  return &kHookTag<Interface>;
}

class GameObject : public rt::Instance {
  NV_CLASS(GameObject, rt::Instance)
 public:
  /// The game this object belongs to.
  [[nodiscard]] Nevoria& game() const;
  /// The one record of game-wide variables.
  [[nodiscard]] GameState& state() const;
  /// config.ini and its write-through operations (`save().obtiene_monedas(5)`).
  [[nodiscard]] SaveFile& save() const;

  /// Plays a sound only while sound is switched on.
  void playSound(const std::string& name, bool loop = false, double startSeconds = 0) const;
  /// Stops a sound if it is playing.
  void stopSound(const std::string& name) const;
  void stopAllSounds() const;
  /// The click of every button.
  void click() const { playSound("soundBoton"); }
  /// A short vibration of the device (and a controller's rumble), only while
  /// sound is switched on: the sound switch is the game's one for feel too.
  void vibrate(int milliseconds) const;
  /// The vibrations of a crash and of a won level.
  static constexpr int kCrashVibration = 180;
  static constexpr int kWinVibration = 90;
  /// True when the game shows its Spanish texts and images.
  [[nodiscard]] bool spanish() const;
  /// Picks the Spanish or the English one of a pair by the game's language.
  template <class T>
  [[nodiscard]] const T& pick(const T& es, const T& en) const {
    return spanish() ? es : en;
  }

  /// The wait of the buttons that leave a scene, in frames.
  static constexpr double kLeaveDelay = 3;
  /// Changes scene `frames` frames from now (the buttons' "after 3 frames"):
  /// a small waiting object of the scene, objCambioEscena, changes the scene
  /// when its timer 0 fires, so the caller needs no timer of its own and may
  /// even be removed meanwhile. Leaving the scene first cancels it.
  void gotoSceneAfter(const std::string& scene, double frames = kLeaveDelay) const;
  void gotoSceneNumberAfter(int number, double frames = kLeaveDelay) const;
  void gotoNextSceneAfter(double frames = kLeaveDelay) const;
  /// Removes every active instance of a class named at run time (its
  /// removal step runs); nothing when no such class is registered, so code
  /// can name a class another subsystem has not built yet (objBanner).
  void removeEvery(const std::string& className) const;

  /// Runs when another object looks for an interface among the scene's
  /// instances (findHook): this object's part that implements the interface
  /// `id` names, or null. A class that implements one answers, in one line,
  /// with the interfaces it offers: `return offer<XtremeRunFlag>(id, this);`.
  [[nodiscard]] virtual void* hook(HookId /*id*/) { return nullptr; }
};

/// The answer of hook(): the part of `self` that implements the interface
/// `id` names, if it is one of `Interfaces`, or null.
template <class... Interfaces, class Self>
void* offer(HookId id, Self* self) {
  const std::array<HookId, sizeof...(Interfaces)> ids{hookId<Interfaces>()...};
  const std::array<void*, sizeof...(Interfaces)> parts{static_cast<Interfaces*>(self)...};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == id) return parts[i];
  }
  return nullptr;
}

}  // namespace nevoria
