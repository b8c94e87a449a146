#pragma once
// GameObject: the base of every Nevoria object. It reaches the game through
// the engine it lives in (no globals), so two games can run side by side.

#include <string>

#include "runtime/engine.hpp"
#include "runtime/instance.hpp"

namespace nevoria {

class Nevoria;
struct GameState;

class GameObject : public rt::Instance {
  NV_CLASS(GameObject, rt::Instance)
 public:
  /// The game this object belongs to.
  [[nodiscard]] Nevoria& game() const;
  /// The one record of game-wide variables.
  [[nodiscard]] GameState& state() const;

  /// Plays a sound only while sound is switched on.
  void playSound(const std::string& name, bool loop = false, double startSeconds = 0) const;
  /// Stops a sound if it is playing.
  void stopSound(const std::string& name) const;
  void stopAllSounds() const;
  /// The click of every button.
  void click() const { playSound("soundBoton"); }
  /// True when the game shows its Spanish texts and images.
  [[nodiscard]] bool spanish() const;
  /// Picks the Spanish or the English one of a pair by the game's language.
  template <class T>
  [[nodiscard]] const T& pick(const T& es, const T& en) const {
    return spanish() ? es : en;
  }
};

}  // namespace nevoria
