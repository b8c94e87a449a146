// Nevoria's service worker: after the first visit the game starts without
// the network, and a new build never runs mixed with the old one.
//
// Each build has a cache of its own, named by VERSION (a hash of the
// build's files). Installing fills it with the shell (page, program, start
// files, fonts, icons), every file fetched past the browser's HTTP cache
// (which may hold the old build's files for an hour) and every write
// awaited, and then marks it the newest build; the rest (art, sounds) is
// kept as the page fetches it.
//
// A page opens with the newest build whose cache is complete, and everything
// it fetches afterwards comes from that same build's cache, whichever
// worker answers: so a new build installs while the old one plays, and the
// next visit opens with it (the second visit at the latest, at the start,
// where no level is running), never one build's page with another's program
// or art. A build's cache is dropped once no open page uses it.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'nevoria-' + VERSION;
const SHELL = [/* @SHELL@ */];
// What the builds share: the newest complete build, and which build's cache
// each open page was served from (kept in a cache, so it outlives a
// worker's restart and is seen by every build's worker).
const BOOK = 'nevoria-pages';
const bookEntry = (name) => new URL(name, self.location).href;
const NEWEST = bookEntry('builds/newest');
const PAGE_PREFIX = 'pages/';
const pageEntry = (id) => bookEntry(PAGE_PREFIX + encodeURIComponent(id));

// The shell fetched past the HTTP cache, all or nothing; then this build
// is the one new pages open with.
const fillCache = async () => {
  const cache = await caches.open(CACHE);
  await cache.addAll(SHELL.map((url) => new Request(url, { cache: 'reload' })));
  await (await caches.open(BOOK)).put(NEWEST, new Response(CACHE));
};

// The cache a page opened now runs from: the newest complete build's.
const newestBuild = async () => {
  const entry = await (await caches.open(BOOK)).match(NEWEST);
  const name = entry ? await entry.text() : '';
  return name && (await caches.has(name)) ? name : CACHE;
};

// The build a request's page runs: the one it was opened with, while that
// build's cache is still there; the newest otherwise.
const cacheOf = async (clientId) => {
  if (clientId) {
    const entry = await (await caches.open(BOOK)).match(pageEntry(clientId));
    const name = entry ? await entry.text() : '';
    if (name && (await caches.has(name))) return name;
  }
  return newestBuild();
};

const rememberPage = async (id, cacheName) => {
  if (id) await (await caches.open(BOOK)).put(pageEntry(id), new Response(cacheName));
};

// The caches of builds that neither an open page nor a new one would use.
const dropUnusedCaches = async () => {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((c) => c.id));
  const book = await caches.open(BOOK);
  const used = new Set([await newestBuild()]);
  for (const entry of await book.keys()) {
    const name = new URL(entry.url).pathname.split('/').slice(-2);
    if (name[0] + '/' !== PAGE_PREFIX) continue;
    if (open.has(decodeURIComponent(name[1]))) used.add(await (await book.match(entry)).text());
    else await book.delete(entry);
  }
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('nevoria-') && n !== BOOK && !used.has(n)).map((n) => caches.delete(n)));
};

// A file of the page's build: from its cache, else from the network past
// the HTTP cache, and kept (the write awaited before the worker may stop).
const answer = async (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const isPage = request.mode === 'navigate';
  const cacheName = isPage ? await newestBuild() : await cacheOf(event.clientId);
  const key = isPage ? bookEntry('./') : url.origin + url.pathname;
  const cache = await caches.open(cacheName);
  if (isPage) event.waitUntil(rememberPage(event.resultingClientId, cacheName).then(dropUnusedCaches));
  const hit = await cache.match(key);
  if (hit) return hit;
  // (A navigation's request cannot be remade; index.html is served no-cache.)
  const response = await fetch(isPage ? request : new Request(request, { cache: 'reload' }));
  if (response.status === 200) {
    event.waitUntil(cache.put(key, response.clone()).catch((e) => console.warn('nevoria: not kept: ' + key + ': ' + e)));
  }
  return response;
};

self.addEventListener('install', (event) => {
  // The first install has no page of an older build to wait for.
  event.waitUntil(fillCache().then(() => (self.registration.active ? undefined : self.skipWaiting())));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropUnusedCaches().then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The online service's answers are never kept: they change under the same address.
  if (new URL(request.url).pathname.startsWith('/v1/')) return;
  event.respondWith(answer(event));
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
