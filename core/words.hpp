#pragma once
// A text of the game in its two languages, the Spanish beside the English:
// what the objects' tables of texts hold (GameObject::pick chooses one).

namespace nevoria {

struct Words {
  const char* es;
  const char* en;
};

}  // namespace nevoria
