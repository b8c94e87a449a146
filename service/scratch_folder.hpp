#pragma once
// The service's scratch folders (a replay's data folder, its scratch space, a
// benchmark's databases): the runtime's, and a folder that cannot be made
// is an error the caller hears of.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/scratch_folder.hpp"

namespace nevoria::service {

class ScratchFolder : public rt::ScratchFolder {
 public:
  /// Makes `under`/`prefix`-XXXXXX; throws when it cannot.
  explicit ScratchFolder(const std::string& prefix, const std::filesystem::path& under = systemTemporary())
      : rt::ScratchFolder(prefix, under) {
    if (!made()) throw std::runtime_error("cannot make a folder under " + under.string());
  }
};

}  // namespace nevoria::service
