#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends. No test touches the user's data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/scratch_folder.hpp"

namespace rt::test_util {

class TempDir {
 public:
  TempDir() {
    if (!folder_.made()) ADD_FAILURE() << "cannot create a temporary folder";
  }
  [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }

  /// The names in the folder, sorted (to spot left-over temporary files).
  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
      out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  rt::ScratchFolder folder_{"nevoria-test"};
};

}  // namespace rt::test_util
