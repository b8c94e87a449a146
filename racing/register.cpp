#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerRacing(Nevoria& /*game*/) {}

}  // namespace nevoria
