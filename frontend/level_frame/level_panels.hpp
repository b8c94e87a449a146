#pragma once
// What the story levels' intro and end panels share: the dimming screen at
// the view's corner, a message panel with its image, a button of the level
// frame at a place and depth, and the common win and time-up messages.

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/frame_look.hpp"

namespace nevoria::levels {

/// The game's common win message and its time-up message.
inline constexpr frame::ImagePair kWinImages{"sprGanaste", "sprGanaste_en"};
inline constexpr frame::ImagePair kTimeUpImages{"sprSeAcaboTiempo", "sprSeAcaboTiempo_en"};
inline constexpr frame::ImagePair kOkImages = frame::kOkImages;

/// The image of a pair for the game's language.
inline const char* languageImage(const GameObject& by, const frame::ImagePair& pair) {
  return by.pick(pair.spanish, pair.english);
}

/// Creates the dimming screen at the view's top-left corner, at `depth`.
void dimScreen(rt::Engine& engine, double depth);

/// Creates an instance of T at (x, y) with the image and depth given.
template <class T>
T* placeWithImage(rt::Engine& engine, double x, double y, const std::string& image, double depth) {
  T* t = engine.create<T>(x, y);
  t->setImage(image);
  t->setDepth(depth);
  return t;
}

/// Creates an instance of T (a button that picks its own image) at (x, y) and depth.
template <class T>
T* placeAt(rt::Engine& engine, double x, double y, double depth) {
  T* t = engine.create<T>(x, y);
  t->setDepth(depth);
  return t;
}

}  // namespace nevoria::levels
