// The data folder's files in the browser's storage: each under its key, the
// same text the desktop writes. Storage the page could not read at start is
// never written.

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
// refuses storage throws there).
export function makeStorage(store = () => globalThis.localStorage) {
  return {
    readable: true,
    read(key) {
      return store().getItem(key);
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
