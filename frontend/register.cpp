#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerFrontend(Nevoria& /*game*/) {}

}  // namespace nevoria
