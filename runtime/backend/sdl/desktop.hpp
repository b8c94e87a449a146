#pragma once
// The desktop program: a real window, input, sound, text and images.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "runtime/backend/headless/host.hpp"
#include "runtime/bench/stress.hpp"
#include "runtime/manifest.hpp"

namespace rt {

class StartupPhases;

struct DesktopOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  /// Start in this scene instead of the first (development).
  std::string firstScene;
  /// Render `frames` frames, save a PNG of the window here and exit.
  std::string screenshot;
  /// Without a screenshot: close by itself after this many frames (0:
  /// never); such a check run goes on while the window lacks focus.
  int frames = 0;
  /// Write the play as an automation script that replays it headless.
  std::string record;
  /// The online service's address (http://HOST:PORT); none: the game plays
  /// without the network.
  std::string service;
  /// Runs once the game is made, before its first scene opens.
  std::function<bool(App& game, std::string& error)> prepare;
  /// When given: each phase of the start is marked in it, and the program
  /// closes once its first frame is on screen.
  StartupPhases* phases = nullptr;
};

/// Runs the game in a window until it is closed; loads the manifest from
/// the asset folder into `manifest`. Returns the exit status: 1 when there
/// is no display or a file cannot be written, 2 for an unknown scene.
int runDesktop(const GameFactory& factory, Manifest& manifest, const DesktopOptions& options);

/// The stress benchmark drawn in a window, every frame presented (no wait
/// for the display's refresh); prints its line with the renderer's name.
int runWindowedStress(const StressOptions& options, const std::filesystem::path& assetDir, std::ostream& out);

}  // namespace rt
