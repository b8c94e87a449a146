/*
 * Pairs of fixed texts for the panel's title, intro lines, buttons and status line, with no logic
 * of their own. The panel picks one language from a pair as it builds its buttons or sets its
 * intro and status, and picks the title again at each draw.
 */
#pragma once
// Every text of the cloud button's panel, the Spanish beside the English.

#include "core/words.hpp"

namespace nevoria::cloud_panel {

using nevoria::Words;

inline constexpr Words kTitle{"Partida en la nube", "Cloud save"};
inline constexpr Words kOffIntro{"Guarda tu progreso y juega en otro telefono",
                                 "Keep your progress and play on another phone"};
inline constexpr Words kOnIntro{"Tu partida se guarda en la nube", "Your game is kept in the cloud"};
inline constexpr Words kTurnOn{"Activar", "Turn on"};
inline constexpr Words kHaveCode{"Tengo un codigo", "I have a code"};
inline constexpr Words kGiveCode{"Codigo para otro telefono", "Code for another phone"};
inline constexpr Words kClose{"Cerrar", "Close"};
// The ten minutes are words only: the panel runs no countdown.
inline constexpr Words kCodeHint{"Escribelo en el otro telefono antes de 10 minutos",
                                 "Enter it on the other phone within 10 minutes"};
inline constexpr Words kEnterCode{"Escribe el codigo del otro telefono", "Enter the other phone's code"};
inline constexpr Words kDelete{"Borrar", "Delete"};
inline constexpr Words kOk{"OK", "OK"};
inline constexpr Words kConnecting{"Conectando...", "Connecting..."};
// Also stands in when a request for a link code is refused, as kRefused speaks of a typed code.
inline constexpr Words kOffline{"Sin conexion. Prueba mas tarde", "No connection. Try again later"};
inline constexpr Words kRefused{"Ese codigo no sirve", "That code does not work"};
inline constexpr Words kLinked{"Listo: tu partida llega a este telefono",
                               "Done: your game comes to this phone"};

}  // namespace nevoria::cloud_panel
