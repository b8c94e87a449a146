#include "runtime/backend/sdl/desktop.hpp"

#include <iostream>

namespace rt {

int runDesktop(const GameFactory& /*factory*/, const Manifest& /*manifest*/, const DesktopOptions& /*options*/) {
  std::cerr << "nevoria: the window backend is not built yet; use --headless\n";
  return 1;
}

}  // namespace rt
