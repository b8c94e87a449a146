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
