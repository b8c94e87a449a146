#pragma once
// A folder of its own made under another (the system's temporary folder
// unless told), removed with everything in it when this goes: a replay's
// data folder, the service's scratch space, a benchmark's databases.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace nevoria::service {

class ScratchFolder {
 public:
  /// Makes `under`/`prefix`-XXXXXX; throws when it cannot.
  explicit ScratchFolder(const std::string& prefix,
                         const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::string pattern = (under / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder under " + under.string());
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace nevoria::service
