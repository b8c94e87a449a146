// Nevoria's service worker: after the first visit the game starts without
// the network. The shell (page, program, start files, fonts, icons) is
// cached when it installs; everything else the page fetches (the art and
// sounds it loads behind the first frame) is kept as it passes. A new build
// has a new VERSION: it installs its own cache and drops the old one.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'nevoria-' + VERSION;
const SHELL = [/* @SHELL@ */];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('nevoria-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Cache first (a build's files never change under the same VERSION); the
// page itself from the network when it can, so a new build is seen.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const url = new URL(request.url);
  const isPage = request.mode === 'navigate';
  const key = isPage ? new Request(new URL('./', self.location).href) : new Request(url.origin + url.pathname);
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    if (!isPage) {
      const hit = await cache.match(key);
      if (hit) return hit;
    }
    try {
      const response = await fetch(request);
      if (response.ok) cache.put(key, response.clone());
      return response;
    } catch (e) {
      const hit = await cache.match(key);
      if (hit) return hit;
      throw e;
    }
  }));
});

// Reminders by Web Push: a pushed message is one of the game's
// notifications (JSON: payload, fire, title, body), shown as a phone shows a
// local one. An open game hears of it too, as it would of a local one.
const showPushed = async (event) => {
  let data = null;
  try { data = event.data ? event.data.json() : null; } catch { data = null; }
  const title = typeof data?.title === 'string' && data.title ? data.title : 'Nevoria';
  const payload = typeof data?.payload === 'string' ? data.payload : '';
  await self.registration.showNotification(title, {
    body: typeof data?.body === 'string' ? data.body : '',
    tag: payload || 'nevoria',
    icon: 'icons/icon-192.png',
    data: { payload },
  });
  for (const client of await self.clients.matchAll({ type: 'window', includeUncontrolled: true })) {
    client.postMessage({ type: 'nevoria-notification', event: 'delivered', payload });
  }
};

// A tap on it focuses the game when it is open, or opens it; the game hears
// that its notification was opened.
const openFromNotification = async (event) => {
  event.notification.close();
  const payload = event.notification.data?.payload ?? '';
  const windows = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const open = windows.find((c) => new URL(c.url).origin === self.location.origin);
  if (open) {
    await open.focus();
    open.postMessage({ type: 'nevoria-notification', event: 'opened', payload });
    return;
  }
  await self.clients.openWindow(new URL('./?notification=' + encodeURIComponent(payload), self.location).href);
};

self.addEventListener('push', (event) => event.waitUntil(showPushed(event)));
self.addEventListener('notificationclick', (event) => event.waitUntil(openFromNotification(event)));
