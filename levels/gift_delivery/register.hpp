#pragma once
// The gift deliveries (rEntregarRegalos and rEntregarRegalos2, story levels
// 7 and 9): their classes and both scenes.

namespace nevoria {

class Nevoria;

void registerGiftDelivery(Nevoria& game);

}  // namespace nevoria
