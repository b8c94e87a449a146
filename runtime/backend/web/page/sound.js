// The game's sounds, heard once the first touch or key unlocks them. The
// program's headless timeline says what plays; this plays the files.
// Decoded sound is big (a second of stereo is some 380 KB): the short
// sounds are kept once decoded, the music (longer than LONG_SECONDS) only
// while something plays it, so a play through every scene keeps what the
// present scene plays and the short sounds.
import { FRAMES_PER_SECOND, fetchOk } from './env.js';

export const LONG_SECONDS = 8;

// The bytes a decoded buffer holds (32-bit samples, each channel).
export const decodedBytes = (buffer) => buffer.length * buffer.numberOfChannels * 4;

// The sound files this browser plays: Ogg where it can, else the MP3 copies.
export function soundExtension(canPlayType) {
  return canPlayType && canPlayType('audio/ogg; codecs="vorbis"') ? 'ogg' : 'mp3';
}

// Where a sound asked for at `start` seconds on tick `tick` stands at tick
// `now` (null: a one-shot already over).
export function soundOffset(voice, now, duration) {
  const offset = voice.start + (now - voice.tick) / FRAMES_PER_SECOND;
  if (voice.loop) return Math.max(0, offset % duration);
  return offset >= duration ? null : Math.max(0, offset);
}

export function makeSound() {
  const probe = document.createElement('audio');
  const sound = {
    context: null,
    opened: false,
    prepared: false,
    unlocked: false,
    ext: soundExtension(probe.canPlayType?.bind(probe)),
    buffers: new Map(), // name -> decoded buffer promise
    decoded: new Map(), // name -> its decoded buffer, once decoded
    voices: new Map(), // name -> { loop, start, tick, source }
    tick: 0,
    paused: false,
    // The context is made while the page waits for the program: making one
    // opens the audio device, a long wait (130 ms of the page's thread with
    // the CPU 4x slower) that neither the first frame nor the first touch,
    // often in the middle of play, should have. It stays silent (suspended)
    // until that touch.
    open() {
      if (this.opened) return;
      this.opened = true;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        console.warn('nevoria: this browser has no WebAudio; the game is silent');
        return;
      }
      try {
        this.context = new Context();
      } catch (e) {
        console.warn('nevoria: no sound (' + e + ')');
      }
    },
    // Once the first frame is up, the sounds asked for are fetched and
    // decoded (nothing competes with the first frame for the network).
    prepare() {
      if (this.prepared) return;
      this.prepared = true;
      this.open();
      if (!this.context) return;
      for (const name of this.voices.keys()) this.load(name);
    },
    unlock() {
      this.prepare();
      if (!this.context) return;
      if (this.unlocked) {
        if (!this.paused && this.context.state === 'suspended') this.context.resume();
        return;
      }
      this.unlocked = true;
      if (this.paused) this.context.suspend();
      else this.context.resume();
      // Loops asked for before the unlock start at their place now.
      for (const [name, v] of this.voices) if (v.loop) this.begin(name, v);
    },
    load(name) {
      if (!this.buffers.has(name)) {
        const url = 'sounds/' + name + '.' + this.ext;
        const loading = fetchOk(url).then((r) => r.arrayBuffer())
          .then((data) => new Promise((ok, fail) => this.context.decodeAudioData(data, ok, fail)))
          .then((buffer) => {
            if (this.buffers.get(name) === loading) this.decoded.set(name, buffer);
            // Music stopped while it was decoding is let go at once.
            if (!this.voices.has(name)) this.release(name);
            return buffer;
          })
          .catch((e) => {
            console.warn('nevoria: sound ' + name + ' does not play (' + (e && e.message ? e.message : e) + ')');
            return null;
          });
        this.buffers.set(name, loading);
      }
      return this.buffers.get(name);
    },
    // A long sound nothing plays is dropped (decoded again when asked for).
    release(name) {
      const buffer = this.decoded.get(name);
      if (!buffer || buffer.duration <= LONG_SECONDS || this.voices.has(name)) return;
      this.decoded.delete(name);
      this.buffers.delete(name);
    },
    // The bytes of decoded sound held now.
    decodedBytes() {
      let bytes = 0;
      for (const buffer of this.decoded.values()) bytes += decodedBytes(buffer);
      return bytes;
    },
    begin(name, v) {
      this.load(name).then((buffer) => {
        if (!buffer || this.voices.get(name) !== v || v.source) return;
        const offset = soundOffset(v, this.tick, buffer.duration);
        if (offset === null) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = v.loop;
        source.connect(this.context.destination);
        source.start(0, offset);
        v.source = source;
      });
    },
    play(name, loop, start, tick) {
      this.stop(name, true);
      const v = { loop, start, tick, source: null };
      this.voices.set(name, v);
      if (this.unlocked) this.begin(name, v);
      else if (this.prepared && this.context) this.load(name);
    },
    // `again`: it is played anew at once, so its sound is kept.
    stop(name, again = false) {
      const v = this.voices.get(name);
      if (!v) return;
      this.voices.delete(name);
      if (v.source) {
        try { v.source.stop(); } catch { /* already over */ }
        v.source.disconnect();
      }
      if (!again) this.release(name);
    },
    pause(paused) {
      this.paused = paused;
      if (!this.unlocked) return;
      if (paused) this.context.suspend();
      else this.context.resume();
    },
    // The sounds playing now, by name.
    sounding() {
      return [...this.voices].filter(([, v]) => v.source).map(([name]) => name).sort();
    },
  };
  return sound;
}
