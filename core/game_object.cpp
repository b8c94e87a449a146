/*
 * Gives game objects short ways to the game state, sound, vibration and scene changes, all reached
 * through their own engine. Delayed scene changes are handed to a newly created waiting object.
 */
#include "core/game_object.hpp"

#include "core/nevoria.hpp"
#include "core/obj_cambio_escena.hpp"

namespace nevoria {

Nevoria& GameObject::game() const {
  // The cast is unchecked: it holds because Nevoria's constructor sets itself as the engine's app.
  return *static_cast<Nevoria*>(engine().app());
}

GameState& GameObject::state() const {
  return game().state();
}

SaveFile& GameObject::save() const {
  return game().save();
}

void GameObject::vibrate(int milliseconds) const {
  // SOUND must equal exactly 1; any other value keeps the device still.
  if (state().SOUND == 1) engine().device().vibrate(milliseconds);
}

void GameObject::playSound(const std::string& name, bool loop, double startSeconds) const {
  if (state().SOUND == 1) engine().audio().play(name, loop, startSeconds);
}

void GameObject::stopSound(const std::string& name) const {
  if (engine().audio().isPlaying(name)) engine().audio().stop(name);
}

void GameObject::stopAllSounds() const {
  engine().audio().stopAll();
}

bool GameObject::spanish() const {
  return state().LANGUAGE == "es";
}

void GameObject::gotoSceneAfter(const std::string& scene, double frames) const {
  // Each call creates its own waiting object, so a second call does not replace the first.
  engine().create<objCambioEscena>(0, 0)->toScene(scene, frames);
}

void GameObject::gotoSceneNumberAfter(int number, double frames) const {
  engine().create<objCambioEscena>(0, 0)->toNumber(number, frames);
}

void GameObject::gotoNextSceneAfter(double frames) const {
  engine().create<objCambioEscena>(0, 0)->toNext(frames);
}

void GameObject::removeEvery(const std::string& className) const {
  const rt::ClassInfo* cls = engine().classes().find(className);
  if (cls == nullptr) return;
  for (rt::Instance* i : engine().all(*cls)) engine().remove(*i);
}

}  // namespace nevoria
