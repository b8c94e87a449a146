#pragma once
// The store: its classes and the scene rTienda.

namespace nevoria {

class Nevoria;

void registerShop(Nevoria& game);

}  // namespace nevoria
