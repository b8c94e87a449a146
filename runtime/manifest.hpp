#pragma once
// The one table of every image: size, origin, frame count and playback
// rate by game name. Masks, animation and layout come from it, so the game
// behaves the same with or without a window.
//
// File format, one image per line ('#' starts a comment):
//   NAME WIDTH HEIGHT ORIGIN_X ORIGIN_Y FRAMES RATE [KEY=VALUE ...]
// RATE is animation frames per game frame at speed factor 1. The optional
// attributes tell a backend how to make the picture (see docs/assets.md).

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class Log;

struct ImageInfo {
  std::string name;
  double width = 0;
  double height = 0;
  double originX = 0;
  double originY = 0;
  int frames = 1;
  double rate = 1;
  std::map<std::string, std::string> attrs;
  /// False for an image the manifest does not list (a placeholder).
  bool listed = true;
};

class Manifest {
 public:
  static constexpr double kPlaceholderSize = 64;

  /// Reads a manifest file; unreadable lines are logged and skipped.
  bool loadFile(const std::string& path, Log* log);
  /// Reads manifest text (tests).
  void loadText(const std::string& text, Log* log);
  void add(ImageInfo info);

  /// The image of a name; an unknown name gets a logged placeholder entry
  /// of kPlaceholderSize, so the scene still runs.
  const ImageInfo* image(const std::string& name) const;
  [[nodiscard]] const ImageInfo* find(const std::string& name) const;
  [[nodiscard]] std::vector<const ImageInfo*> all() const;
  void setLog(Log* log) const { log_ = log; }

 private:
  mutable std::deque<ImageInfo> store_;
  mutable std::unordered_map<std::string, ImageInfo*> byName_;
  mutable Log* log_ = nullptr;
};

}  // namespace rt
