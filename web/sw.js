// The service worker: every file of one version of the site in one cache, named by a hash of
// their contents, and every request of the page answered from it, so the page works offline and
// never mixes files of two versions. The build fills in the version and the list of files.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = `pellowind-${VERSION}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) =>
        cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

// The first version takes over the page that installed it; a later one waits until the user
// takes it (the page's notice) or every tab of the old one has closed, then drops the old cache.
self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys
            .filter((key) => key.startsWith('pellowind-') && key !== CACHE)
            .map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
    if (event.data === 'skipWaiting')
        self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    // The page is cached once, as ./, and answers at each of its addresses: ./ and index.html,
    // with any query (?help=1000).
    const path = new URL(request.url).pathname;
    const scope = new URL(self.registration.scope).pathname;
    const key = path === scope || path === `${scope}index.html` ? './' : request;
    event.respondWith(caches.open(CACHE).then(async (cache) => {
        return (await cache.match(key, { ignoreSearch: true })) || fetch(request);
    }));
});
