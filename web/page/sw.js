// Keeps the game playable offline: everything the page needs is stored at the first visit. Files come
// from the network while it answers (so a new build shows at once) and from the store when it does not.
'use strict';
const STORE = 'tank-battle';
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'icon.svg',
  'icon-192.png', 'icon-512.png', 'tank-battle.js', 'tank-battle.wasm', 'tank-battle.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(STORE).then((store) => store.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((stored) => stored || Response.error())));
});
