#pragma once
// Every text of the Xtreme run's online side (posting a score, the
// leaderboard, watching a run), the Spanish beside the English.

#include "core/words.hpp"

namespace nevoria::xtreme {

using nevoria::Words;

inline constexpr Words kPost{"Publicar puntaje", "Post your score"};
inline constexpr Words kSending{"Enviando...", "Sending..."};
inline constexpr Words kRank{"Puesto ", "Rank "};
inline constexpr Words kNotProved{"La repeticion no da ese puntaje", "The replay does not give that score"};
inline constexpr Words kOffline{"Sin conexion. Prueba mas tarde", "No connection. Try again later"};
inline constexpr Words kLeaderboard{"Marcador", "Leaderboard"};
inline constexpr Words kBoardTitle{"Los mejores trineos", "Top sleighs"};
inline constexpr Words kYourRank{"Tu puesto: ", "Your rank: "};
inline constexpr Words kLoading{"Cargando...", "Loading..."};
inline constexpr Words kNoScores{"Aun no hay puntajes", "No scores yet"};
/// Under the board's status: what an empty or unreachable board means.
inline constexpr Words kNoScoresHint{"Publica el tuyo al final de una carrera Xtreme",
                                     "Post yours at the end of an Xtreme run"};
inline constexpr Words kOfflineHint{"Tus puntajes siguen guardados en este telefono",
                                    "Your scores are still kept on this phone"};
inline constexpr Words kWatch{"Ver", "Watch"};
inline constexpr Words kReplay{"Repeticion", "Replay"};
/// A board name for the player: this and the first digits of the account.
inline constexpr Words kPlayerName{"Duende ", "Elf "};

}  // namespace nevoria::xtreme
