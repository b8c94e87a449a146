#pragma once
// The scene a link opens at start (the browser page's `?scene=NAME`): only
// what the player could reach from the title with the save as it is. The
// title, the store, the Xtreme run and the first story level are always
// open; story level N once level N − 1 is won, every level and the level
// select once the levels are bought; the cup's hub once the cup is bought
// (its races follow from the hub, never from a link).

#include <string>
#include <string_view>

namespace nevoria {

class Nevoria;
struct GameState;

/// True when the save `state` lets the player open `scene` from the title.
[[nodiscard]] bool saveOpens(const GameState& state, std::string_view scene);

/// The scene to open at start when `asked` is asked for: the save is read
/// first (as the title's start-up pass reads it, so play writes onto the
/// player's own save), then `asked` when the save opens it (or names no
/// scene, for the program to report), otherwise "" (the title) with a line
/// in the log.
[[nodiscard]] std::string openingScene(Nevoria& game, const std::string& asked);

}  // namespace nevoria
