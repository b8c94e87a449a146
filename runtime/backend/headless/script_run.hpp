#pragma once
// One automation run as `nevoria --headless --script` makes it: a headless
// program over a data folder, the assets' manifest and sound lengths, and
// the script read to its end. The desktop program and the browser build's
// automation entry both run scripts through here, so they cannot drift.

#include <filesystem>

#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script.hpp"

namespace rt {

/// Runs `script` on a program made by `factory` over `dataDir`, with the
/// manifest and sound index of `assetDir`; returns the script's exit status.
/// The log's lines go to `err` with the script's errors; `screenshot` takes
/// the script's pictures (none: `screenshot` is refused).
int runAutomation(const GameFactory& factory, const std::filesystem::path& dataDir,
                  const std::filesystem::path& assetDir, const ScriptLines& script, TextOut& out,
                  TextOut& err, const ScreenshotHook& screenshot = {});

}  // namespace rt
