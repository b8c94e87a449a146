#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerCore(Nevoria& /*game*/) {}

}  // namespace nevoria
