/*
 * Brings up SDL, a window, the host's services, the program and the game in that order, then takes
 * one of three ways out: a screenshot, a timed start that ends at the first frame, or the normal
 * loop. Each failing step prints its reason to standard error and returns a status at once, and
 * the locals are then torn down in reverse order. The stress run shares the session and window
 * steps but drives its own world through a bare loop with no host or game.
 */
#include "runtime/backend/sdl/desktop.hpp"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "runtime/backend/common/letterbox.hpp"
#include "runtime/backend/sdl/desktop_host.hpp"
#include "runtime/backend/sdl/desktop_program.hpp"
#include "runtime/backend/sdl/graphics.hpp"
#include "runtime/backend/sdl/sdl_session.hpp"
#include "runtime/backend/sdl/startup_phases.hpp"
#include "runtime/backend/sdl/threaded_http.hpp"
#include "runtime/backend/sdl/window.hpp"
#include "runtime/services/log.hpp"

namespace rt {

namespace {
// Two causes share each status, so only the message on standard error tells them apart.
constexpr int kNoDisplay = 1;
constexpr int kCannotWrite = 1;
constexpr int kUnknownScene = 2;
constexpr int kBadOption = 2;
}  // namespace

int runDesktop(const GameFactory& factory, Manifest& manifest, const DesktopOptions& options) {
  const auto launched = std::chrono::steady_clock::now();
  // Takes the marks when the caller wants none, so the steps below can mark without testing for
  // null.
  StartupPhases unmarked;
  StartupPhases& phases = options.phases != nullptr ? *options.phases : unmarked;
  SdlSession sdl;
  if (!sdl.ok()) {
    std::cerr << "nevoria: " << sdl.error() << '\n';
    return kNoDisplay;
  }
  std::string error;
  std::unique_ptr<Window> window = Window::open(Window::Options{}, error);
  if (!window) {
    std::cerr << "nevoria: " << error << '\n';
    return kNoDisplay;
  }
  phases.mark("window");

  // The recording outlives the program, which finishes it when it ends.
  std::ofstream record;
  if (!options.record.empty()) {
    record.open(options.record, std::ios::binary | std::ios::trunc);
    if (!record) {
      std::cerr << "nevoria: cannot write the recording " << options.record << '\n';
      return kCannotWrite;
    }
  }
  DesktopHost host(options.dataDir, options.assetDir / "sounds");
  if (!options.service.empty()) {
    HttpAddress address;
    if (!HttpAddress::parse(options.service, address)) {
      std::cerr << "nevoria: --service needs an http://HOST[:PORT] address, not " << options.service << '\n';
      return kBadOption;
    }
    // Replaces the host's NoHttp before makeGame, which hands the host's services to the engine.
    host.http = std::make_unique<ThreadedHttp>(address);
  }
  manifest.loadFile((options.assetDir / "manifest").string(), host.log.get());
  // Built before the game because its constructor measures the window and stores the display size
  // in the host's device, where the game can already find it.
  DesktopProgram program(*window, host, options.assetDir, launched);
  phases.mark("assets");
  host.makeGame(factory, manifest);
  phases.mark("game");
  if (options.prepare && !options.prepare(host.app(), error)) {
    std::cerr << "nevoria: " << error << '\n';
    return kBadOption;
  }

  // A null stream means no recording; the stream opened above is passed only when a path was
  // given.
  if (!program.start(options.firstScene, options.record.empty() ? nullptr : &record, error)) {
    std::cerr << "nevoria: " << error << '\n';
    return kUnknownScene;
  }
  phases.mark("scene");
  if (!options.screenshot.empty()) {
    if (!program.screenshot(options.frames, options.screenshot, error)) {
      std::cerr << "nevoria: cannot save the screenshot " << options.screenshot << ": " << error << '\n';
      return kCannotWrite;
    }
    return 0;
  }
  if (options.phases != nullptr) {
    // Without this, a window that opens unfocused could stay paused and never reach its first
    // frame.
    program.setPauseWhenUnfocused(false);
    program.runToFirstFrame();
    phases.mark("frame");
    phases.write(std::cout);
    return 0;
  }
  // A run that closes by itself is a check: it goes on without focus.
  if (options.frames > 0) program.setPauseWhenUnfocused(false);
  program.run(options.frames);
  // Quitting is instant: the sound stops now and its device is left to the
  // process's end, which does not wait for SDL's sound thread to drain.
  if (host.audio) host.audio->leaveOpenToTheEnd();
  sdl.keepSoundToTheEnd();
  return 0;
}

int runWindowedStress(const StressOptions& options, const std::filesystem::path& assetDir,
                      std::ostream& out) {
  SdlSession sdl;
  if (!sdl.ok()) {
    std::cerr << "nevoria: " << sdl.error() << '\n';
    return kNoDisplay;
  }
  std::string error;
  Window::Options windowOptions;
  windowOptions.vsync = false;
  std::unique_ptr<Window> window = Window::open(windowOptions, error);
  if (!window) {
    std::cerr << "nevoria: " << error << '\n';
    return kNoDisplay;
  }
  Log log({}, nullptr);
  Graphics graphics(window->renderer(), assetDir, &log);
  // The caller's options are const, so drawing is switched on in a copy, which then also supplies
  // the frame and instance counts.
  StressOptions drawn = options;
  drawn.draw = true;
  StressWorld world(drawn);
  // Each frame: the simulation, then its picture drawn and shown.
  const auto began = std::chrono::steady_clock::now();
  for (int f = 0; f < drawn.frames; ++f) {
    world.step();
    SDL_Event e;
    // Events are taken from the queue and dropped, so input does not affect the run and it ends by
    // its frame count.
    while (SDL_PollEvent(&e) != 0) {
    }
    int w = 0, h = 0;
    // Measured each frame, so the picture still fits after the window changes size.
    window->outputSize(w, h);
    graphics.scene().draw(world.drawList(), Letterbox::fit(w, h));
    graphics.endFrame();
    SDL_RenderPresent(window->renderer());
  }
  const auto ended = std::chrono::steady_clock::now();
  StressResult r;
  r.frames = drawn.frames;
  r.instances = drawn.instances;
  r.hits = world.hits();
  const double ns = std::chrono::duration<double, std::nano>(ended - began).count();
  // Zero frames report 0 instead of dividing by zero; 600 frames in 1,200,000,000 ns report
  // 2,000,000.
  r.nsPerFrame = drawn.frames > 0 ? ns / drawn.frames : 0;
  out << formatStress(r) << " renderer=" << window->rendererName() << '\n';
  return 0;
}

}  // namespace rt
