#!/usr/bin/env bash
# Renders every sound of the game into assets/sounds/ and writes
# assets/sounds/index. Everything is made here from text: the music from the
# scores in assets/sounds/scores (through a General MIDI soundfont), the
# effects synthesised with sox or voiced with espeak-ng.
#
#   tools/make-sounds.sh            render all
#   tools/make-sounds.sh NAME ...   render only these (the index is rewritten)
#
# Needs the Debian packages of tools/render-packages (sox, libsox-fmt-all,
# vorbis-tools, fluidsynth, musescore-general-soundfont-small, espeak-ng) and
# python3.
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
cd "$(dirname "$0")/.."

SR=22050
SF=${SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
OUT=assets/sounds
SCORES=$OUT/scores
SRC=assets/src
PY=python3
[ -x /usr/bin/python3 ] && PY=/usr/bin/python3
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Music: looping tracks, levelled to one loudness.
MUSIC="soundInicio sound2 sFondolvl2 sFondolvl4 sFondo5 sAventura sCancionTienda
       sCancionCopaSanta sCarreras sCorreo sCancionTurbo sHorneaGalletas"
# Effects: one-shots.
EFFECTS="soundBoton soundBuble soundPop soundSantaHohoho soundMerryChristmas
         soundWonderfulChristmas soundSantaFinal soundTrineo soundElevar soundFrenar
         soundExplosion soundFinal soundDespegarTrineo soundMezclandoMasa soundHorno
         soundDecorar soundComerGalletas soundTomarLeche soundDuendeMolesto"

s() { sox -V1 "$@"; }                       # quiet sox
gen() { s -n -r $SR -c 1 -b 16 "$@"; }      # synthesise: gen OUT.wav synth ...
at() { echo "|sox -V1 $1 -p pad $2"; }      # a file delayed by SECONDS, for sox -m

render_score() {  # NAME -> $TMP/NAME.raw.wav (mono), prints the score's length
  local len
  len=$("$PY" $SRC/score2mid.py "$SCORES/$1.txt" "$TMP/$1.mid")
  fluidsynth -ni -q -g 0.6 -r $SR -F "$TMP/$1.st.wav" "$SF" "$TMP/$1.mid" > /dev/null
  s "$TMP/$1.st.wav" -r $SR -c 1 -b 16 "$TMP/$1.raw.wav" remix 1,2
  echo "$len"
}

encode() {  # WAV NAME quality
  oggenc -Q -q "$3" -o "$OUT/$2.ogg" "$1"
}

music() {
  local len
  len=$(render_score "$1")
  "$PY" $SRC/wavtool.py loop "$TMP/$1.raw.wav" "$TMP/$1.loop.wav" "$len"
  "$PY" $SRC/wavtool.py level "$TMP/$1.loop.wav" "$TMP/$1.wav" 0.16 0.97
  encode "$TMP/$1.wav" "$1" 0
}

voice() {  # OUT.wav PITCH SPEED SHIFT_CENTS TEXT
  espeak-ng -v en-us+m3 -p "$2" -s "$3" -g 2 -w "$TMP/v.wav" "$5"
  s "$TMP/v.wav" -r $SR -c 1 -b 16 "$1" pitch "$4" bass +4 treble -2 reverb 18 50 60 gain -n -1
}

effect() {
  local w=$TMP/$1.fx.wav
  case $1 in
    soundBoton)
      gen "$TMP/a.wav" synth 0.11 pluck E6 fade q 0.002 0.11 0.09
      gen "$TMP/b.wav" synth 0.03 sine 2600 fade q 0.001 0.03 0.028 vol 0.3
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundBuble)
      gen "$TMP/a.wav" synth 0.17 sine 280/1150 fade q 0.004 0.17 0.09 tremolo 30 20
      gen "$TMP/b.wav" synth 0.09 sine 500/1400 fade q 0.003 0.09 0.05 vol 0.5
      s -m "$TMP/a.wav" "$(at "$TMP/b.wav" 0.1)" "$w" ;;
    soundPop)
      gen "$TMP/a.wav" synth 0.09 sine 1300/180 fade q 0.001 0.09 0.07
      gen "$TMP/b.wav" synth 0.012 whitenoise fade q 0 0.012 0.01 vol 0.6
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundSantaHohoho)
      voice "$w" 22 120 -350 "Ho, ho, ho!" ;;
    soundMerryChristmas)
      voice "$w" 30 135 -250 "Merry Christmas!" ;;
    soundWonderfulChristmas)
      voice "$w" 34 135 -200 "What a wonderful Christmas!" ;;
    soundSantaFinal)
      voice "$TMP/a.wav" 22 125 -300 "Ho, ho, ho! Merry Christmas to all, and to all a good night!"
      render_score soundTrineo > /dev/null
      "$PY" $SRC/wavtool.py trim "$TMP/soundTrineo.raw.wav" "$TMP/b0.wav"
      s "$TMP/b0.wav" "$TMP/b.wav" vol 0.3 repeat 1
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundTrineo|soundFinal|soundDecorar)
      render_score "$1" > /dev/null
      cp "$TMP/$1.raw.wav" "$w" ;;
    soundElevar)
      gen "$TMP/a.wav" synth 0.42 sine 240/900 fade q 0.02 0.42 0.22 vol 0.55
      gen "$TMP/b.wav" synth 0.42 pinknoise highpass 900 fade h 0.15 0.42 0.2 vol 0.35
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundFrenar)
      gen "$TMP/a.wav" synth 0.75 pinknoise band 2600 1400 tremolo 38 50 fade q 0.01 0.75 0.45
      gen "$TMP/b.wav" synth 0.75 sine 1500/1150 fade q 0.02 0.75 0.5 vol 0.12
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundExplosion)
      gen "$TMP/a.wav" synth 1.5 brownnoise lowpass 1100 fade q 0.003 1.5 1.4 overdrive 12
      gen "$TMP/b.wav" synth 0.6 sine 110/32 fade q 0.002 0.6 0.55
      gen "$TMP/c.wav" synth 0.25 whitenoise highpass 2000 fade q 0.001 0.25 0.24 vol 0.4
      s -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$w" ;;
    soundDespegarTrineo)
      render_score soundDespegarTrineo > /dev/null
      gen "$TMP/a.wav" synth 2.2 pinknoise highpass 500 fade h 1.2 2.2 0.8 vol 0.35
      gen "$TMP/b.wav" synth 2.2 sine 180/1200 fade q 0.6 2.2 0.7 vol 0.25
      s -m "$TMP/soundDespegarTrineo.raw.wav" "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundMezclandoMasa)
      # a spoon stirring dough; the game plays it from 2.3 s in
      gen "$TMP/a.wav" synth 4.8 brownnoise band 650 420 tremolo 3.3 85 fade h 0.4 4.8 0.35
      gen "$TMP/b.wav" synth 4.8 pinknoise band 1800 900 tremolo 6.6 90 fade h 0.4 4.8 0.35 vol 0.25
      s -m "$TMP/a.wav" "$TMP/b.wav" "$w" ;;
    soundHorno)
      # the oven warming up; the game plays it from 4 s in: the door shuts,
      # the cookies bake, and the bell rings as they are done (after 2 s)
      gen "$TMP/a.wav" synth 6.3 brownnoise lowpass 260 tremolo 0.7 25 fade h 1.5 6.3 0.3 vol 0.7
      gen "$TMP/b.wav" synth 0.18 sine 140/45 fade q 0.001 0.18 0.16
      gen "$TMP/c.wav" synth 0.05 whitenoise band 900 400 fade q 0 0.05 0.045 vol 0.7
      gen "$TMP/d.wav" synth 1.1 sine 1760 sine 2637 fade q 0.002 1.1 1.05 vol 0.35
      gen "$TMP/e.wav" synth 1.9 pinknoise band 3000 2000 fade h 0.2 1.9 0.3 vol 0.06
      s -m "$TMP/a.wav" "$(at "$TMP/b.wav" 4.0)" "$(at "$TMP/c.wav" 4.0)" "$(at "$TMP/e.wav" 4.1)" \
        "$(at "$TMP/d.wav" 5.9)" "$w" ;;
    soundComerGalletas)
      for i in 1 2 3; do
        gen "$TMP/c$i.wav" synth 0.09 whitenoise band $((1600 + i * 300)) 1200 fade q 0.002 0.09 0.07 tremolo $((40 + i * 9)) 70
      done
      s -m "$TMP/c1.wav" "$(at "$TMP/c2.wav" 0.17)" "$(at "$TMP/c3.wav" 0.33)" "$w" ;;
    soundTomarLeche)
      gen "$TMP/a.wav" synth 0.13 sine 230/95 fade q 0.01 0.13 0.09
      gen "$TMP/b.wav" synth 0.13 sine 210/90 fade q 0.01 0.13 0.09
      gen "$TMP/c.wav" synth 0.35 pinknoise band 700 500 fade h 0.05 0.35 0.25 vol 0.15
      s -m "$TMP/a.wav" "$(at "$TMP/b.wav" 0.28)" "$(at "$TMP/c.wav" 0.5)" "$w" ;;
    soundDuendeMolesto)
      espeak-ng -v en-us+f2 -p 85 -s 150 -w "$TMP/v.wav" "Hmph! Humph!"
      s "$TMP/v.wav" -r $SR -c 1 -b 16 "$w" pitch 300 gain -n -1 ;;
    *) echo "no recipe for $1" >&2; exit 1 ;;
  esac
  "$PY" $SRC/wavtool.py trim "$w" "$TMP/$1.t.wav"
  "$PY" $SRC/wavtool.py level "$TMP/$1.t.wav" "$TMP/$1.wav" 0.2 0.95
  encode "$TMP/$1.wav" "$1" 1
}

want="${*:-$MUSIC $EFFECTS}"
for n in $want; do
  if [[ " $(echo $MUSIC) " == *" $n "* ]]; then music "$n"; else effect "$n"; fi
  echo "$n"
done

# The index: NAME<TAB>FILE<TAB>SECONDS, for every file present.
{
  for n in $MUSIC $EFFECTS; do
    [ -f "$OUT/$n.ogg" ] || continue
    secs=$(soxi -D "$OUT/$n.ogg")
    printf '%s\t%s\t%.3f\n' "$n" "$n.ogg" "$secs"
  done
} > "$OUT/index"
