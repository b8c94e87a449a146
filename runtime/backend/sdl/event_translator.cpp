/*
 * Turns one SDL event into at most one pointer, key or window command, with positions in output
 * pixels. translate sorts by event type, and an event the game has no use for comes back with type
 * None. The only state is the window's scale and size, so setWindowSize must run first and after
 * each resize; until then the scale is 1 and a finger's position stays between 0 and 1.
 */
#include "runtime/backend/sdl/event_translator.hpp"

#include "runtime/backend/sdl/key_map.hpp"

namespace rt {

void EventTranslator::setWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight) {
  // An empty size is ignored, which keeps the last good scale and avoids dividing by zero.
  if (pointsWidth <= 0 || pointsHeight <= 0 || pixelsWidth <= 0 || pixelsHeight <= 0) return;
  // 960 points shown on 1920 pixels give 2, so a mouse at 100 lands on pixel 200.
  pixelsPerPointX_ = static_cast<double>(pixelsWidth) / pointsWidth;
  pixelsPerPointY_ = static_cast<double>(pixelsHeight) / pointsHeight;
  pixelsWidth_ = pixelsWidth;
  pixelsHeight_ = pixelsHeight;
}

DesktopEvent EventTranslator::translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return mouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return finger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return keyboard(event);
    default:
      return {};
  }
}

DesktopEvent EventTranslator::mouse(const SDL_Event& event) const {
  DesktopEvent out;
  PointerEvent& p = out.pointer;
  p.id = PointerId{PointerId::Source::Mouse, 0, 0};
  if (event.type == SDL_MOUSEMOTION) {
    const SDL_MouseMotionEvent& m = event.motion;
    // Motion without the left button held is dropped: the game sees drags, not hovering.
    if (m.which == SDL_TOUCH_MOUSEID || (m.state & SDL_BUTTON_LMASK) == 0) return {};
    p.kind = PointerEvent::Kind::Move;
    p.x = m.x * pixelsPerPointX_;
    p.y = m.y * pixelsPerPointY_;
  } else {
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return {};
    p.kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release;
    p.x = b.x * pixelsPerPointX_;
    p.y = b.y * pixelsPerPointY_;
  }
  out.type = DesktopEvent::Type::Pointer;
  return out;
}

// Finger positions come normalised to the window, 0 to 1.
DesktopEvent EventTranslator::finger(const SDL_Event& event) const {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return {};
  DesktopEvent out;
  out.type = DesktopEvent::Type::Pointer;
  PointerEvent& p = out.pointer;
  // Device and finger ids are kept together, since two touch devices may use the same finger
  // number.
  p.id = PointerId{PointerId::Source::Finger, static_cast<std::int64_t>(f.touchId),
                   static_cast<std::int64_t>(f.fingerId)};
  p.kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Press
           : event.type == SDL_FINGERUP ? PointerEvent::Kind::Release
                                        : PointerEvent::Kind::Move;
  // On a window 1920 pixels wide, 0.25 becomes 480.
  p.x = f.x * pixelsWidth_;
  p.y = f.y * pixelsHeight_;
  return out;
}

DesktopEvent EventTranslator::keyboard(const SDL_Event& event) const {
  const SDL_KeyboardEvent& k = event.key;
  DesktopEvent out;
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode code = k.keysym.sym;
  const bool alt = (k.keysym.mod & KMOD_ALT) != 0;
  // Only a first press is a command, so holding F11 toggles once; the release goes on to the
  // game's key codes below.
  if (down && k.repeat == 0) {
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
      out.type = DesktopEvent::Type::ToggleFullscreen;
      return out;
    }
    if (code == SDLK_ESCAPE) {
      out.type = DesktopEvent::Type::LeaveFullscreen;
      return out;
    }
  }
  // A held key repeats as the system pleases; the game sees one press.
  if (down && k.repeat != 0) return out;
  const int game = gameKeyCode(code);
  if (game == 0) return out;
  out.type = DesktopEvent::Type::Key;
  out.key = KeyEvent{game, down};
  return out;
}

}  // namespace rt
