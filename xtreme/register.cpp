#include "core/nevoria.hpp"
#include "core/registration.hpp"

namespace nevoria {

void registerXtreme(Nevoria& /*game*/) {}

}  // namespace nevoria
