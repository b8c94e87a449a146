/*
 * Adds the concrete music classes to the class registry; objMusica itself is left out, since its
 * only constructor is protected and it serves just as their base.
 */
#include "frontend/music/register_music.hpp"

#include "frontend/music/obj_musica.hpp"
#include "frontend/music/obj_sonido_carreras.hpp"
#include "frontend/music/obj_sonido_turbo_extremo.hpp"
#include "runtime/class_info.hpp"

namespace nevoria {

void registerMusic(rt::ClassRegistry& classes) {
  classes.add<objSonidolvl1>();
  classes.add<objSonidolvl2>();
  classes.add<objSonidolvl4>();
  classes.add<objSonidolvl5>();
  classes.add<objSonidoAventura>();
  classes.add<objSonidoCorreo>();
  classes.add<objSonidoCopa>();
  classes.add<objSonidoCarreras>();
  classes.add<objSonidoTurboExtremo>();
}

}  // namespace nevoria
