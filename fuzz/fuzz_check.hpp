#pragma once
// What the fuzz targets share: a check that stops the run with a message
// (libFuzzer then keeps the input as a crash), and a scratch folder of
// their own for the files a run writes (the service's own).

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "service/scratch_folder.hpp"

namespace fuzz {

/// Stops the run when `ok` is false, saying what broke.
inline void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

/// Hands what follows an input's first byte to the reader that byte picks:
/// one target for several readers, each input read by one of them.
template <std::size_t N>
void readWithPicked(const std::uint8_t* data, std::size_t size,
                    void (*const (&readers)[N])(std::string_view)) {
  if (size == 0) return;
  readers[data[0] % N](std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
}

/// A fresh folder under the system's temporary folder for this process,
/// removed with everything in it when the process ends.
using ScratchFolder = nevoria::service::ScratchFolder;

/// Empties a folder, keeping the folder itself.
inline void emptyFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace fuzz
