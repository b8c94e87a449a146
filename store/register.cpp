#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerStore(Nevoria& /*game*/) {}

}  // namespace nevoria
