#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerLevels(Nevoria& /*game*/) {}

}  // namespace nevoria
