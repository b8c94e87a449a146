#pragma once
// The automation language's `screenshot FILE`: a headless run's last frame
// drawn by the window's own painters (the same art, words and fonts) onto a
// picture of the display's size in memory, with the advertising stand-in on
// top, and saved as a PNG. It draws with SDL's software renderer on a
// surface, so it needs no display. The drawing kit is made on the first
// shot and again when the display's size changes.

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/backend/headless/host.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace rt {

class Graphics;

class ScriptCamera {
 public:
  explicit ScriptCamera(std::filesystem::path assetDir);
  ~ScriptCamera();
  ScriptCamera(const ScriptCamera&) = delete;
  ScriptCamera& operator=(const ScriptCamera&) = delete;

  /// Draws the host's last frame and saves it to `file`; false, with
  /// `error` set, when the picture cannot be made or written.
  bool shoot(HeadlessHost& host, const std::filesystem::path& file, std::string& error);

 private:
  bool ready(int width, int height, Log* log, std::string& error);
  void close();

  std::filesystem::path assetDir_;
  bool fonts_ = false;
  int images_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace rt
