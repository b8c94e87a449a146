/*
 * Builds a headless host, fills its manifest and sound lengths from the asset folder, then lets a
 * ScriptRunner work through the script and hands back its status.
 */
#include "runtime/backend/headless/script_run.hpp"

#include "runtime/backend/headless/script.hpp"

namespace rt {

int runAutomation(const GameFactory& factory, const std::filesystem::path& dataDir,
                  const std::filesystem::path& assetDir, const ScriptLines& script, TextOut& out,
                  TextOut& err, const ScreenshotHook& screenshot) {
  // Declared before the host, so it is destroyed after it.
  Manifest manifest;
  HeadlessHost host(factory, dataDir, manifest, &err);
  manifest.loadFile((assetDir / "manifest").string(), host.log.get());
  loadSoundLengths(host.audio, assetDir / "sounds" / "index");
  ScriptRunner runner(host, out, err);
  if (screenshot) runner.setScreenshotHook(screenshot);
  const int status = runner.run(script);
  out.flush();
  return status;
}

}  // namespace rt
