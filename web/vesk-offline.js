// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The page's service worker, so that the site works offline once loaded:
// its files are kept in a cache when it is first opened (the licence texts,
// whose names the build's link decides, once the page has shown them), and
// each later request of this site goes to the network first, keeping what
// it gets, and to the cache only when the network does not answer. Online, the page is
// therefore always the server's own; offline, it is the last one seen, its
// files from one visit. Requests to other sites pass by untouched (the page
// makes none).
const cacheName = 'vesk-site';
const siteFiles = [
  './', 'index.html', 'vesk.css', 'vesk-icon.svg', 'vesk-request.js', 'vesk-page.js', 'vesk-worker.js',
  'vesk-run.js', 'vesk.js', 'vesk.wasm', 'LICENSE', 'THIRD-PARTY-NOTICES',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(siteFiles)).then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

function fromNetwork(request) {
  return fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cacheName).then((cache) => cache.put(request, copy));
    }
    return response;
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fromNetwork(request).catch(() =>
      caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error()),
    ),
  );
});
