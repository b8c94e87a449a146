// The data folder's files in the browser's storage: each under its key, the
// same text the desktop writes. Storage the page could not read at start is
// never written. The program reads the save from here at each operation and
// writes it back in the same task; another tab's change comes as a `storage`
// event, and the program takes it in before its next frame.

// The files of /data kept in storage, and their keys (web-headless and the
// tests use the same keys).
export const STORAGE_KEYS = Object.freeze({
  'config.ini': 'nevoria:config.ini',
  'notifications.txt': 'nevoria:notifications.txt',
  'cloud.ini': 'nevoria:cloud.ini',
});

// Why a write was refused, in one line.
export function refusal(e) {
  return (e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : String(e));
}

// `store()` gives the Storage to use (asked at each use: a browser that
// refuses storage throws there); `manager` the browser's StorageManager.
export function makeStorage(store = () => globalThis.localStorage, manager = () => globalThis.navigator?.storage) {
  let askedToKeep = false;
  return {
    readable: true,
    read(key) {
      return store().getItem(key);
    },
    remove(key) {
      try {
        store().removeItem(key);
      } catch { /* what cannot be removed stays */ }
    },
    // The stored keys that start with `prefix`.
    keys(prefix) {
      const out = [];
      try {
        const s = store();
        for (let i = 0; i < s.length; i++) {
          const k = s.key(i);
          if (k !== null && k.startsWith(prefix)) out.push(k);
        }
      } catch { /* nothing listed */ }
      return out;
    },
    // Calls `changed()` when another tab of the game changes the save
    // (`key` null: that tab cleared the storage).
    watch(target, changed) {
      target.addEventListener('storage', (e) => {
        if (e.key === null || e.key === STORAGE_KEYS['config.ini']) changed();
      });
    },
    // Asks the browser once to keep the save when it runs short of space
    // (as it keeps an installed app's), and tells `log` what it answered.
    async keep(log) {
      if (askedToKeep) return;
      askedToKeep = true;
      const m = manager();
      if (!m || typeof m.persist !== 'function') {
        log('storage: this browser cannot be asked to keep the save; it may clear it when short of space');
        return;
      }
      try {
        log(await m.persist() ? 'storage: the browser keeps the save (persistent storage granted)'
          : 'storage: persistent storage not granted; the browser may clear the save when short of space');
      } catch (e) {
        log('storage: asking to keep the save failed: ' + refusal(e));
      }
    },
    // '' when stored, else why not.
    write(key, text) {
      try {
        store().setItem(key, text);
        return '';
      } catch (e) {
        return refusal(e);
      }
    },
    // The stored files written under /data of the program's file system.
    fill(FS) {
      FS.mkdirTree('/data');
      try {
        for (const [file, key] of Object.entries(STORAGE_KEYS)) {
          const text = this.read(key);
          if (text !== null) FS.writeFile('/data/' + file, text);
        }
      } catch (e) {
        // Unreadable storage is never written over (the program is told).
        this.readable = false;
        console.warn('nevoria: the browser\'s storage cannot be read: ' + e);
      }
    },
  };
}
