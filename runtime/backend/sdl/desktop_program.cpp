/*
 * Runs the game in its window. SDL events go through the pads or the translator to the mapper,
 * which collects input until step takes it for one game frame; draw and present then show the
 * result. The loop turns elapsed time into a number of due steps and sleeps between them. Pausing,
 * resizing and lost textures are handled as events that mark the picture dirty, so it can be
 * redrawn without a step. start must succeed before any of the running methods is called.
 */
#include "runtime/backend/sdl/desktop_program.hpp"

#include <SDL.h>

#include <fstream>

#include "runtime/backend/common/card_input.hpp"
#include "runtime/backend/sdl/window.hpp"

namespace rt {

namespace {

// The files of the data folder a replay needs: the save file and the
// pending notifications, line by line as they stand.
std::vector<RecordStart::DataFile> dataFiles(const std::filesystem::path& dir) {
  std::vector<RecordStart::DataFile> files;
  for (const char* name : {"config.ini", "notifications.txt"}) {
    std::ifstream in(dir / name, std::ios::binary);
    // A file that is not there is left out of the list, so a fresh data folder gives an empty one.
    if (!in) continue;
    RecordStart::DataFile file{name, {}};
    for (std::string line; std::getline(in, line);) {
      // The file is read in binary, so a Windows line ending leaves its carriage return on the
      // line; one is removed.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      file.lines.push_back(line);
    }
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace

DesktopProgram::DesktopProgram(Window& window, DesktopHost& host, const std::filesystem::path& assetDir,
                               Clock::time_point launched)
    : window_(window),
      host_(host),
      graphics_(window.renderer(), assetDir, host.log.get()),
      pads_(host.log.get()),
      launched_(launched) {
  // Gives the translator, the letterbox and the device their sizes before the first event or
  // frame.
  resized();
}

DesktopProgram::~DesktopProgram() {
  if (recorder_) recorder_->finish();
}

bool DesktopProgram::start(const std::string& scene, std::ostream* record, std::string& error) {
  Engine& engine = host_.engine();
  // Checked before a recorder is made, so an unknown scene writes no recording. An empty name is
  // let through to the engine.
  if (!scene.empty() && engine.sceneIndex(scene) < 0) {
    error = "no scene named " + scene;
    return false;
  }
  // Sampled first, because the recording's start takes its time from this clock.
  host_.clock.sample();
  if (record != nullptr) {
    // Reseeds with the same value, now pinned, so the generator begins exactly at the seed written
    // below.
    host_.seed(host_.seedValue(), true);
    recorder_ = std::make_unique<Recorder>(*record);
    RecordStart s;
    s.seed = host_.seedValue();
    s.language = host_.device.language;
    s.displayWidth = host_.device.displayWidth;
    s.displayHeight = host_.device.displayHeight;
    s.adsMode = host_.ads.mode();
    // Read before the engine starts its scene, so the recording holds the files as they stood
    // before play.
    s.dataFiles = dataFiles(host_.dataDir());
    s.clock = host_.clock.now();
    s.scene = scene;
    recorder_->start(s);
  }
  if (!engine.start(scene)) {
    error = "the game has no scenes";
    return false;
  }
  // Lets a draw that comes before the first step show the opening scene.
  engine.buildDrawList();
  return true;
}

void DesktopProgram::resized() {
  int pw = 0, ph = 0;
  window_.pointSize(pw, ph);
  window_.outputSize(outputWidth_, outputHeight_);
  translator_.setWindowSize(pw, ph, outputWidth_, outputHeight_);
  letterbox_ = Letterbox::fit(outputWidth_, outputHeight_);
  // An empty output keeps the last real display size, so the game does not see a display of zero
  // width or height.
  if (outputWidth_ > 0 && outputHeight_ > 0) {
    host_.device.displayWidth = outputWidth_;
    host_.device.displayHeight = outputHeight_;
  }
  dirty_ = true;
}

void DesktopProgram::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) handle(e);
}

void DesktopProgram::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit_ = true;
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.windowID == window_.id()) windowEvent(event.window);
    return;
  }
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    // Textures may be lost after a reset, so the cached graphics are dropped and the picture is
    // drawn again.
    graphics_.clear();
    dirty_ = true;
    return;
  }
  // The pads get the event first; one they turn into a key is not translated a second time.
  if (const std::optional<KeyEvent> k = pads_.handle(event)) {
    keyPastCards(host_.ads, mapper_, k->code, k->down);
    return;
  }
  const DesktopEvent d = translator_.translate(event);
  switch (d.type) {
    case DesktopEvent::Type::Pointer:
      pointer(d.pointer);
      return;
    case DesktopEvent::Type::Key:
      keyPastCards(host_.ads, mapper_, d.key.code, d.key.down);
      return;
    case DesktopEvent::Type::ToggleFullscreen:
      window_.toggleFullscreen();
      resized();
      return;
    case DesktopEvent::Type::LeaveFullscreen:
      window_.setFullscreen(false);
      resized();
      return;
    case DesktopEvent::Type::None:
      return;
  }
}

void DesktopProgram::pointer(const PointerEvent& e) {
  Engine& engine = host_.engine();
  // Set before each pointer event, since the window or the overlay may have changed size since the
  // last one.
  mapper_.setSpace(letterbox_, engine.overlayWidth(), engine.overlayHeight());
  if (pointerPastCards(host_.ads, mapper_, e, outputWidth_, outputHeight_)) dirty_ = true;
}

void DesktopProgram::windowEvent(const SDL_WindowEvent& e) {
  // Compared with the state after the event, so pauseChanged runs only on a real change:
  // minimising a window that is already paused by lost focus does nothing more.
  const bool wasPaused = paused();
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      resized();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      dirty_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      break;
    default:
      break;
  }
  if (paused() != wasPaused) pauseChanged(wasPaused);
}

void DesktopProgram::pauseChanged(bool wasPaused) {
  if (!wasPaused) {
    // Whatever was held is let go: the release may never come to us.
    mapper_.releaseAll();
    host_.audio->setPaused(true);
    return;
  }
  host_.audio->setPaused(false);
  // Forgets the time gathered before the pause, so play does not resume with a burst of steps.
  step_.reset();
  dirty_ = true;
}

// One game frame. The clock and ads move first, then the input and answers are taken, so the
// recorder writes the very values the engine is about to work with. Recording after the engine's
// frame could note a state the frame had already changed.
void DesktopProgram::step() {
  host_.clock.sample();
  host_.ads.advance();
  InputFrame input = mapper_.takeFrame();
  input.pad = pads_.state();
  std::vector<ServiceEvent> answers = host_.ads.takeAnswers();
  if (recorder_) {
    recorder_->frame(RecordFrame{input, host_.clock.now(), host_.device.displayWidth,
                                 host_.device.displayHeight, std::move(answers)});
  }
  host_.engine().frame(input);
  if (const int ms = host_.device.takeVibration(); ms > 0) pads_.rumble(ms);
  ++frames_;
}

void DesktopProgram::draw() {
  graphics_.scene().draw(host_.engine().drawList(), letterbox_);
  graphics_.ads().draw(host_.ads, host_.ads.videoFramesLeft(), outputWidth_, outputHeight_,
                       host_.device.language);
  graphics_.endFrame();
}

void DesktopProgram::present() {
  SDL_RenderPresent(window_.renderer());
  dirty_ = false;
  if (shown_) return;
  shown_ = true;
  // Reached once, on the first picture shown; the time counts from the launch moment given to the
  // constructor.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launched_).count();
  host_.log->line("first frame on screen " + std::to_string(ms) + " ms after start (" +
                  window_.rendererName() + " renderer)");
}

void DesktopProgram::run(int maxFrames) {
  Clock::time_point last = Clock::now();
  while (loopOnce(maxFrames, last)) {
  }
}

void DesktopProgram::runToFirstFrame() {
  firstFrameOnly_ = true;
  run(0);
  firstFrameOnly_ = false;
}

bool DesktopProgram::loopOnce(int maxFrames, Clock::time_point& last) {
  if (quit_) return false;
  pollEvents();
  if (quit_) return false;
  if (paused()) {
    SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    // Moves the mark along while paused, so the paused time never counts as due steps.
    last = Clock::now();
    return true;
  }
  const Clock::time_point now = Clock::now();
  const int due = step_.advance(now - last);
  last = now;
  // The limit is tested before each step, so a late wake cannot overshoot it: with 3 due, 9 done
  // and a maximum of 10, one step runs.
  for (int i = 0; i < due && !(maxFrames > 0 && frames_ >= maxFrames); ++i) step();
  // Several due steps share one picture, and a dirty picture is redrawn even when no step is due.
  if (due > 0 || dirty_) {
    draw();
    present();
  }
  if (maxFrames > 0 && frames_ >= maxFrames) return false;
  if (shown_ && firstFrameOnly_) return false;
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(step_.untilNext());
  // With a null event SDL only waits and leaves the event queued for the next pollEvents. The wait
  // is cut to whole milliseconds, so 16.6 becomes 16 and the loop wakes early, not late.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
  return true;
}

// Steps once per pass without waiting for real time, so `frames` counts game frames. With 0 frames
// it saves the opening picture.
bool DesktopProgram::screenshot(int frames, const std::filesystem::path& file, std::string& error) {
  setPauseWhenUnfocused(false);
  for (int i = 0; i < frames && !quit_; ++i) {
    pollEvents();
    step();
    if (i + 1 < frames) {
      draw();
      present();
    }
  }
  pollEvents();
  draw();
  // Saved before present, because the renderer's contents are not dependable once they have been
  // presented; for the same reason the loop leaves the last frame undrawn.
  const bool saved = window_.savePng(file, error);
  present();
  return saved;
}

}  // namespace rt
