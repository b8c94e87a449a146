#include "core/game_object.hpp"

#include "core/nevoria.hpp"

namespace nevoria {

Nevoria& GameObject::game() const { return *static_cast<Nevoria*>(engine().app()); }

GameState& GameObject::state() const { return game().state(); }

void GameObject::playSound(const std::string& name, bool loop, double startSeconds) const {
  if (state().SOUND == 1) engine().audio().play(name, loop, startSeconds);
}

void GameObject::stopSound(const std::string& name) const {
  if (engine().audio().isPlaying(name)) engine().audio().stop(name);
}

void GameObject::stopAllSounds() const { engine().audio().stopAll(); }

bool GameObject::spanish() const { return state().LANGUAGE == "es"; }

}  // namespace nevoria
