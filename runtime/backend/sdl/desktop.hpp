#pragma once
// The desktop program: a real window, input, sound, text and images.

#include <filesystem>
#include <string>

#include "runtime/backend/headless/host.hpp"
#include "runtime/manifest.hpp"

namespace rt {

struct DesktopOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  /// Start in this scene instead of the first (development).
  std::string firstScene;
  /// Render `frames` frames, save a PNG of the window here and exit.
  std::string screenshot;
  int frames = 0;
  /// Write the play as an automation script that replays it headless.
  std::string record;
};

/// Runs the game in a window until it is closed; returns the exit status
/// (1 when there is no display).
int runDesktop(const GameFactory& factory, const Manifest& manifest, const DesktopOptions& options);

}  // namespace rt
