/*
 * Turns pointer and key events into per-frame input. Events are mapped and numbered as they
 * arrive, against the touches and keys held at that moment, and join one queue. takeFrame drains
 * that queue as far as one press or release per touch and key allows, so the held state can run
 * ahead of what the game has seen. A new window size has to reach setSpace before the events that
 * belong to it, since queued positions are not converted again.
 */
#include "runtime/backend/common/input_mapper.hpp"

#include <algorithm>

namespace rt {

void InputMapper::setSpace(const Letterbox& box, double overlayWidth, double overlayHeight) {
  box_ = box;
  // With an overlay 1800 wide over a picture 900 wide the factor is 2; a size of zero or less
  // leaves it at 1.
  overlayScaleX_ = overlayWidth > 0 ? overlayWidth / box.logicalWidth() : 1;
  overlayScaleY_ = overlayHeight > 0 ? overlayHeight / box.logicalHeight() : 1;
}

Point InputMapper::toOverlay(double px, double py, bool clamp) const {
  Point p = clamp ? box_.toLogicalClamped(px, py) : box_.toLogical(px, py);
  return Point{p.x * overlayScaleX_, p.y * overlayScaleY_};
}

int InputMapper::touchOf(const PointerId& id) const {
  for (int n = 0; n < kMaxTouches; ++n) {
    if (touches_[static_cast<std::size_t>(n)] && touches_[static_cast<std::size_t>(n)]->id == id) return n;
  }
  return -1;
}

bool InputMapper::claimed(const PointerId& id) const {
  return std::find(claimed_.begin(), claimed_.end(), id) != claimed_.end();
}

void InputMapper::unclaim(const PointerId& id) {
  claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), id), claimed_.end());
}

void InputMapper::claim(const PointerId& id) {
  // A pointer already held keeps its touch, so a claim has to come before the press reaches
  // pointer().
  if (!claimed(id) && touchOf(id) < 0) claimed_.push_back(id);
}

void InputMapper::pointer(const PointerEvent& e) {
  const int held = touchOf(e.id);
  switch (e.kind) {
    case PointerEvent::Kind::Press: {
      if (held >= 0 || claimed(e.id)) return;
      auto* freeSlot = std::find_if(touches_.begin(), touches_.end(), [](const auto& t) { return !t; });
      if (freeSlot == touches_.end()) {
        claim(e.id);  // more fingers than the game counts
        return;
      }
      const int n = static_cast<int>(freeSlot - touches_.begin());
      // A press on a spare side counts at the nearest point of the picture.
      const Point p = toOverlay(e.x, e.y, true);
      *freeSlot = Held{e.id, p.x, p.y};
      queue_.push_back(Queued{false, TouchEvent{n, TouchEvent::Kind::Press, p.x, p.y}, {}});
      return;
    }
    case PointerEvent::Kind::Move: {
      if (held < 0) return;
      const Point p = toOverlay(e.x, e.y, true);
      touches_[static_cast<std::size_t>(held)] = Held{e.id, p.x, p.y};
      queue_.push_back(Queued{false, TouchEvent{held, TouchEvent::Kind::Move, p.x, p.y}, {}});
      return;
    }
    case PointerEvent::Kind::Release: {
      if (held < 0) {
        // The lift of a claimed pointer queues nothing; it lets the next press with this id count
        // again.
        unclaim(e.id);
        return;
      }
      const Point p = toOverlay(e.x, e.y, true);
      // The slot is free at once, while its release may still be queued. A new press can reuse the
      // number, and takeFrame then holds that press back to a frame after the release.
      touches_[static_cast<std::size_t>(held)].reset();
      queue_.push_back(Queued{false, TouchEvent{held, TouchEvent::Kind::Release, p.x, p.y}, {}});
      return;
    }
  }
}

void InputMapper::key(int code, bool down) {
  auto it = std::find(keysDown_.begin(), keysDown_.end(), code);
  if (down == (it != keysDown_.end())) return;  // already down, or never pressed
  if (down) {
    keysDown_.push_back(code);
  } else {
    keysDown_.erase(it);
  }
  queue_.push_back(Queued{true, {}, KeyEvent{code, down}});
}

void InputMapper::releaseAll() {
  for (int n = 0; n < kMaxTouches; ++n) {
    auto& t = touches_[static_cast<std::size_t>(n)];
    if (!t) continue;
    // A forced lift brings no position of its own, so the last stored one, already in overlay
    // units, is used.
    queue_.push_back(Queued{false, TouchEvent{n, TouchEvent::Kind::Release, t->x, t->y}, {}});
    t.reset();
  }
  claimed_.clear();
  for (int code : keysDown_) queue_.push_back(Queued{true, {}, KeyEvent{code, false}});
  keysDown_.clear();
}

// A touch or key that has had its press or release this frame waits, with
// everything after it, for the next frame. Moves of a touch in a row are
// one move, to its latest position.
InputFrame InputMapper::takeFrame() {
  InputFrame frame;
  std::vector<int> edgedTouches, waitingTouches, edgedKeys, waitingKeys;
  auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  std::deque<Queued> later;
  for (const Queued& q : queue_) {
    if (q.isKey) {
      const int code = q.key.code;
      if (has(waitingKeys, code) || has(edgedKeys, code)) {
        if (!has(waitingKeys, code)) waitingKeys.push_back(code);
        later.push_back(q);
        continue;
      }
      edgedKeys.push_back(code);
      frame.keys.push_back(q.key);
      continue;
    }
    const int n = q.touch.touch;
    const bool edge = q.touch.kind != TouchEvent::Kind::Move;
    // Press, release and press of one touch within a single update take three frames: the first
    // press goes out, the release waits, and the last press waits behind it. Moves after a waiting
    // release wait too, or they would overtake it.
    if (has(waitingTouches, n) || (edge && has(edgedTouches, n))) {
      if (!has(waitingTouches, n)) waitingTouches.push_back(n);
      later.push_back(q);
      continue;
    }
    if (edge) {
      edgedTouches.push_back(n);
    } else if (!frame.touches.empty() && frame.touches.back().touch == n &&
               frame.touches.back().kind == TouchEvent::Kind::Move) {
      // Just the newest entry is replaced, so moves of two touches taking turns stay separate.
      frame.touches.back() = q.touch;
      continue;
    }
    frame.touches.push_back(q.touch);
  }
  // Deferred events keep their order, and later arrivals are appended behind them.
  queue_.swap(later);
  return frame;
}

}  // namespace rt
