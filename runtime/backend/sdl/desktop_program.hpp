#pragma once
// The desktop program's loop: window events, input, the fixed 30-frame
// step, drawing, and the checks for people (a screenshot after N frames,
// a recorded play). The simulation and the sound pause while the window
// has lost focus or is minimised.

#include <SDL_events.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/backend/common/fixed_step.hpp"
#include "runtime/backend/common/input_mapper.hpp"
#include "runtime/backend/common/letterbox.hpp"
#include "runtime/backend/sdl/desktop_host.hpp"
#include "runtime/backend/sdl/event_translator.hpp"
#include "runtime/backend/sdl/game_pads.hpp"
#include "runtime/backend/sdl/graphics.hpp"
#include "runtime/backend/sdl/recorder.hpp"

namespace rt {

class Window;

class DesktopProgram {
 public:
  using Clock = std::chrono::steady_clock;
  /// While paused, the loop looks at the window this often.
  static constexpr int kPausedWaitMs = 100;

  DesktopProgram(Window& window, DesktopHost& host, const std::filesystem::path& assetDir,
                 Clock::time_point launched = Clock::now());
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  /// Starts the game in `scene` (its first when empty), writing the play to
  /// `record` when given. False, with `error` set, for an unknown scene.
  bool start(const std::string& scene, std::ostream* record, std::string& error);
  /// Whether losing focus pauses the game (screenshots under a display
  /// server without a window manager never get focus).
  void setPauseWhenUnfocused(bool on) { pauseWhenUnfocused_ = on; }

  void handle(const SDL_Event& event);
  void pollEvents();
  /// Runs one frame of the game with the input that has come in.
  void step();
  /// Draws the last frame and the advertising stand-in (not yet shown).
  void draw();
  void present();

  /// Plays in real time until the window closes, or `maxFrames` frames
  /// have run when it is above 0.
  void run(int maxFrames);
  /// Runs as `run` does until the first frame is on screen.
  void runToFirstFrame();
  /// Runs `frames` frames as fast as they go, drawing each, and saves the
  /// last picture as a PNG.
  bool screenshot(int frames, const std::filesystem::path& file, std::string& error);

  [[nodiscard]] bool quitRequested() const { return quit_; }
  [[nodiscard]] bool paused() const { return minimised_ || (pauseWhenUnfocused_ && !focused_); }
  [[nodiscard]] std::int64_t framesRun() const { return frames_; }
  [[nodiscard]] const Letterbox& letterbox() const { return letterbox_; }
  DesktopHost& host() { return host_; }
  GamePads& pads() { return pads_; }

 private:
  void windowEvent(const SDL_WindowEvent& e);
  void pointer(const PointerEvent& e);
  void resized();
  void pauseChanged(bool wasPaused);
  /// One pass of the loop; false once the window closes or `maxFrames`
  /// frames (above 0) have run.
  bool loopOnce(int maxFrames, Clock::time_point& last);

  Window& window_;
  DesktopHost& host_;
  Graphics graphics_;
  EventTranslator translator_;
  InputMapper mapper_;
  GamePads pads_;
  FixedStep step_;
  Letterbox letterbox_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  std::unique_ptr<Recorder> recorder_;
  Clock::time_point launched_;
  bool shown_ = false;
  bool firstFrameOnly_ = false;
  bool quit_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool pauseWhenUnfocused_ = true;
  bool dirty_ = true;
  std::int64_t frames_ = 0;
};

}  // namespace rt
