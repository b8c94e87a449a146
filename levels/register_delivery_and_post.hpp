#pragma once
// Registers the classes of the gift deliveries (story levels 7 and 9) and
// of the post office (story level 2), and fills in their three scenes.

namespace nevoria {

class Nevoria;

void registerDeliveryAndPost(Nevoria& game);

}  // namespace nevoria
