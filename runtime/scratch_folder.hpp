#pragma once
// A folder of its own, made under another (the system's temporary folder
// unless told) and removed with everything in it when this goes: a watched
// run's game, a replay's data folder, the service's scratch space, a test's
// or a benchmark's files. Never the player's own folder.

#include <cstdlib>  // mkdtemp (POSIX)
#include <filesystem>
#include <string>
#include <system_error>

namespace rt {

class ScratchFolder {
 public:
  /// Makes `under`/`prefix`-XXXXXX; made() tells whether it could.
  explicit ScratchFolder(const std::string& prefix, const std::filesystem::path& under = systemTemporary()) {
    if (under.empty()) return;
    std::string pattern = (under / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    if (made()) std::filesystem::remove_all(path_, ignored);
  }

  [[nodiscard]] bool made() const { return !path_.empty(); }
  /// The folder (empty when it could not be made).
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  /// The system's temporary folder, or empty when it has none.
  static std::filesystem::path systemTemporary() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path() : dir;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace rt
