// Reminders by Web Push. A browser cannot schedule a notification by itself,
// so the game's pending list (the daily reminder, the Christmas greeting)
// goes to the online service, which pushes each one when it is due; the
// service worker shows it. The game's "remind me" switch turns it on from a
// tap: the permission is asked, the browser subscribes with the service's
// key and the subscription is registered under the player's account. The
// account's token comes from the game each time the title opens and is
// kept only in memory; storage keeps only which endpoint was registered.
import { automation, query } from './env.js';
import { serviceBase } from './net.js';

// In the order of rt::PushReminders::State.
export const STATES = Object.freeze(['unavailable', 'off', 'asking', 'on', 'refused']);
export const PUSH_KEY = 'nevoria:push';

// The escapes of the notifications file: \\ \t \n \r.
function unescapeField(text) {
  return text.replace(/\\([\\tnr])/g, (_, c) => ({ '\\': '\\', t: '\t', n: '\n', r: '\r' })[c]);
}

const two = (n) => String(n).padStart(2, '0');

// A local date and time as ISO 8601 with the UTC offset of that moment
// (next year's Christmas may fall in another offset than today).
export function localIso(date) {
  const offset = -date.getTimezoneOffset();
  const sign = offset < 0 ? '-' : '+';
  const a = Math.abs(offset);
  return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}T${two(date.getHours())}:` +
    `${two(date.getMinutes())}:${two(date.getSeconds())}${sign}${two(Math.floor(a / 60))}:${two(a % 60)}`;
}

// The game's pending notifications file (one per line: id, local fire time
// "YYYY-MM-DD HH:MM:SS", title, body, payload, tab-separated) as the list
// the service takes. Lines that do not read are left out.
export function pendingList(text) {
  const list = [];
  for (const line of (text || '').split('\n')) {
    const fields = line.replace(/\r$/, '').split('\t');
    if (line.startsWith('#') || fields.length !== 5 || !/^\d+$/.test(fields[0])) continue;
    const m = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(fields[1]);
    if (!m) continue;
    const fire = new Date(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6]);
    list.push({ payload: unescapeField(fields[4]), fire: localIso(fire), title: unescapeField(fields[2]),
      body: unescapeField(fields[3]) });
  }
  return list;
}

// The service's key (base64url) as the bytes PushManager.subscribe takes.
export function keyBytes(base64url) {
  const text = atob(base64url.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - base64url.length % 4) % 4));
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

export function makePush({ storage, tell, base = serviceBase(), nav = globalThis.navigator,
  win = globalThis } = {}) {
  const supported = !automation && !!win.isSecureContext && !!nav?.serviceWorker && 'PushManager' in win &&
    'Notification' in win;
  let state = supported ? 'off' : 'unavailable';
  let account = '';
  let list = null;   // the latest pending list, sent once the account and the subscription are there
  let unsent = false;

  const remembered = () => { try { return JSON.parse(storage.read(PUSH_KEY) || 'null'); } catch { return null; } };
  const remember = (value) => storage.write(PUSH_KEY, value ? JSON.stringify(value) : '');
  const headers = () => ({ 'Content-Type': 'application/json', Authorization: 'Bearer ' + account });

  async function send() {
    if (state !== 'on' || !account || !list) return;
    unsent = true;
    try {
      const r = await fetch(base + '/v1/push/notifications',
        { method: 'PUT', headers: headers(), body: JSON.stringify({ notifications: list }) });
      if (r.ok) unsent = false;
      else console.warn('nevoria: the service did not take the reminders: ' + r.status);
    } catch {
      // Offline: sent again when the network is back (the local stand-in meanwhile).
    }
  }
  win.addEventListener?.('online', () => { if (unsent) send(); });

  // A short fingerprint of the account (never the token itself) tells
  // whether the subscription was registered under the account of now.
  async function fingerprint(token) {
    const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(token));
    return [...new Uint8Array(digest).slice(0, 8)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }

  async function register(subscription) {
    const r = await fetch(base + '/v1/push/subscribe',
      { method: 'POST', headers: headers(), body: JSON.stringify({ subscription: subscription.toJSON() }) });
    if (r.status !== 201) throw new Error('the service did not take the subscription: ' + r.status);
    remember({ endpoint: subscription.endpoint, account: await fingerprint(account) });
  }

  async function subscribe(asked) {
    const permission = await asked;
    if (permission !== 'granted') { state = permission === 'denied' ? 'refused' : 'off'; return; }
    const registration = await nav.serviceWorker.ready;
    const key = await (await fetch(base + '/v1/push/key')).json();
    const subscription = await registration.pushManager.subscribe({ userVisibleOnly: true,
      applicationServerKey: keyBytes(key.key) });
    await register(subscription);
    state = 'on';
    send();
  }

  // Another account on this device (a code from another phone claimed): the
  // subscription moves to it.
  async function follow() {
    if (state !== 'on' || !account) return;
    const mine = remembered();
    if (mine?.account === await fingerprint(account)) return;
    try {
      const subscription = await (await nav.serviceWorker.ready).pushManager.getSubscription();
      if (subscription) await register(subscription);
    } catch (e) {
      console.warn('nevoria: the reminders stay with the earlier account for now: ' + e);
    }
  }

  // The permission is asked from the player's own gesture: at once while
  // the tap still counts as one, else as the finger lifts (a touch counts
  // only then, and some browsers ask only from within it).
  function withGesture(ask) {
    const activation = nav?.userActivation;
    if (activation?.isActive) return Promise.resolve(ask());
    return new Promise((resolve) => {
      const kinds = ['pointerup', 'touchend', 'click', 'keyup'];
      const go = () => {
        for (const k of kinds) win.removeEventListener(k, go, true);
        resolve(ask());
      };
      for (const k of kinds) win.addEventListener(k, go, true);
    });
  }

  const push = {
    state: () => STATES.indexOf(state),
    stateName: () => state,
    // From the game's tap: the permission is asked at once, while the tap
    // still counts as the player's (browsers ask only then).
    turnOn(token) {
      if (state === 'unavailable' || state === 'asking') return;
      account = token || account;
      state = 'asking';
      const asked = win.Notification.permission === 'granted' ? Promise.resolve('granted') :
        withGesture(() => win.Notification.requestPermission());
      return subscribe(asked).catch((e) => {
        console.warn('nevoria: reminders stay on this device: ' + e);
        state = win.Notification.permission === 'denied' ? 'refused' : 'off';
      });
    },
    async turnOff() {
      if (state !== 'on') return;
      state = 'off';
      remember(null);
      try {
        const subscription = await (await nav.serviceWorker.ready).pushManager.getSubscription();
        await subscription?.unsubscribe();
      } catch (e) {
        console.warn('nevoria: the subscription could not be ended: ' + e);
      }
    },
    setAccount(token) {
      account = token;
      follow().then(send);
    },
    // The pending list changed (a start-up pass): it goes to the service.
    pending(text) {
      list = pendingList(text);
      send();
    },
    // What the service worker says of a pushed notification, to the game.
    listen() {
      nav?.serviceWorker?.addEventListener('message', (e) => {
        if (e.data?.type === 'nevoria-notification') tell(e.data.event, String(e.data.payload ?? ''));
      });
      const opened = query.get('notification');
      if (opened !== null) tell('opened', opened);
    },
    // Where it stands after a reload: on when this browser's subscription is
    // the one registered, refused when the permission was denied.
    async check() {
      if (!supported) return;
      if (win.Notification.permission === 'denied') { state = 'refused'; return; }
      try {
        const registration = await nav.serviceWorker.getRegistration();
        const subscription = await registration?.pushManager.getSubscription();
        const mine = remembered();
        if (subscription && mine && mine.endpoint === subscription.endpoint &&
            win.Notification.permission === 'granted' && state === 'off') {
          state = 'on';
          follow().then(send);
        }
      } catch { /* stays off */ }
    },
  };
  return push;
}
