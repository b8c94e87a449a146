#pragma once
// Registers the level music objects.

namespace rt {
class ClassRegistry;
}

namespace nevoria {

void registerMusic(rt::ClassRegistry& classes);

}  // namespace nevoria
