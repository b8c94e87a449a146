/*
 * Sends each sound request both to the inherited timeline, which decides what is playing, and to
 * the page, which sounds it; heard_ holds the names the page may still have to stop.
 */
#include "runtime/backend/web/web_audio.hpp"

#include "runtime/backend/web/web_bridge.hpp"

namespace rt {

void WebAudio::play(const std::string& name, bool loop, double startSeconds) {
  timeline_.play(name, loop, startSeconds);
  heard_.insert(name);
  // A negative start reaches the page as 0.
  web::playSound(name, loop, startSeconds < 0 ? 0 : startSeconds, ticks_);
}

void WebAudio::stop(const std::string& name) {
  timeline_.stop(name);
  if (heard_.erase(name) > 0) web::stopSound(name);
}

void WebAudio::stopAll() {
  timeline_.stopAll();
  for (const std::string& name : heard_) web::stopSound(name);
  heard_.clear();
}

// Once a frame: what the timeline has ended stops sounding.
void WebAudio::tick() {
  timeline_.tick();
  // Stands still while paused, so sounds are placed by frames that really ran.
  if (!paused_) ++ticks_;
  for (auto it = heard_.begin(); it != heard_.end();) {
    if (timeline_.isPlaying(*it)) {
      ++it;
      continue;
    }
    web::stopSound(*it);
    it = heard_.erase(it);
  }
}

void WebAudio::setPaused(bool paused) {
  paused_ = paused;
  timeline_.setPaused(paused);
  web::pauseSound(paused);
}

}  // namespace rt
