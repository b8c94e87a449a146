#pragma once
// Turns the window's SDL events into what the game reads: pointers (the
// left mouse button and every finger) and the game's keys, plus the
// window's own commands (F11 and Alt+Enter toggle fullscreen, Escape leaves it).
//
// SDL makes mouse events out of touches and, when asked, touches out of the
// mouse. Only one path is taken: mouse events that came from a touch
// (`which` is SDL_TOUCH_MOUSEID) and touches that came from the mouse
// (SDL_MOUSE_TOUCHID) are dropped, so no press arrives twice.

#include <SDL_events.h>

#include "runtime/backend/common/pointer_event.hpp"
#include "runtime/input.hpp"

namespace rt {

struct DesktopEvent {
  enum class Type { None, Pointer, Key, ToggleFullscreen, LeaveFullscreen };
  Type type = Type::None;
  PointerEvent pointer;
  KeyEvent key;
};

class EventTranslator {
 public:
  /// The window's size in points (mouse positions) and in output pixels
  /// (drawing); they differ on a high-DPI display.
  void setWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight);
  [[nodiscard]] DesktopEvent translate(const SDL_Event& event) const;

 private:
  [[nodiscard]] DesktopEvent mouse(const SDL_Event& event) const;
  [[nodiscard]] DesktopEvent finger(const SDL_Event& event) const;
  [[nodiscard]] DesktopEvent keyboard(const SDL_Event& event) const;
  double pixelsPerPointX_ = 1;
  double pixelsPerPointY_ = 1;
  double pixelsWidth_ = 1;
  double pixelsHeight_ = 1;
};

}  // namespace rt
