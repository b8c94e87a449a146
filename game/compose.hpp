#pragma once
// The whole game put together: the scenes declared in the scene order, then
// every subsystem registered on the game's context. It stands above the
// subsystems, which stand on core/ and the runtime; nothing below includes it.

#include <memory>

#include "runtime/app.hpp"
#include "runtime/engine.hpp"

namespace nevoria {

/// Makes the game on an engine (the program's and the tests' entry point).
std::unique_ptr<rt::App> makeNevoria(rt::Engine& engine);

}  // namespace nevoria
