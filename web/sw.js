// The service worker: the files of one version of the site in one cache, named by a hash of their
// contents, and every request of the page answered from the caches, so the page works offline.
// Each version's scripts, texts, help and engine lie under v/VERSION/, so a tab that runs one
// version asks only for that version's files, from whichever cache holds them: a version's cache
// is kept as long as a tab runs it. The build fills in the version and the list of files.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const PREFIX = 'pellowind-';
const CACHE = `${PREFIX}${VERSION}`;
// Which version each open tab runs, one entry per tab, kept where a restarted worker finds it.
const TABS = 'pellowind.tabs';
const tabKey = (id) => new URL(`.tabs/${encodeURIComponent(id)}`, self.registration.scope).href;

self.addEventListener('install', (event) => {
    // Past the HTTP cache: a host's cached copy of a file would mix two versions in one cache.
    event.waitUntil(caches.open(CACHE).then((cache) =>
        cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

async function noteTab(id, version) {
    if (!id)
        return;
    const tabs = await caches.open(TABS);
    await tabs.put(tabKey(id), new Response(version));
}

// Drops the caches of versions no open tab runs, and the notes of closed tabs. A tab not yet noted
// (it is still starting) could run any version: then nothing is dropped this time.
async function dropUnused() {
    const tabs = await caches.open(TABS);
    const open = new Set((await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
        .map((client) => tabKey(client.id)));
    const inUse = new Set([CACHE]);
    const noted = new Set();
    for (const request of await tabs.keys()) {
        if (open.has(request.url)) {
            noted.add(request.url);
            inUse.add(`${PREFIX}${await (await tabs.match(request)).text()}`);
        } else {
            await tabs.delete(request);
        }
    }
    if (noted.size < open.size)
        return;
    await Promise.all((await caches.keys())
        .filter((key) => key.startsWith(PREFIX) && !inUse.has(key))
        .map((key) => caches.delete(key)));
}

// The first version takes over the page that installed it; a later one waits until the user takes
// it (the page's notice) or every tab of the old one has closed. Every tab then hears of it, and
// follows (sw-register.js).
self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        await self.clients.claim();
        await dropUnused();
        for (const client of await self.clients.matchAll({ type: 'window' }))
            client.postMessage({ activated: VERSION });
    })());
});

self.addEventListener('message', (event) => {
    if (event.data === 'skipWaiting')
        self.skipWaiting();
    else if (typeof event.data?.runs === 'string')
        event.waitUntil(noteTab(event.source?.id, event.data.runs).then(dropUnused));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin)
        return;
    // The page is cached once, as ./, and answers at each of its addresses: ./ and index.html,
    // with any query (?help=1000). A tab opened now runs this version.
    const scope = new URL(self.registration.scope).pathname;
    if (url.pathname === scope || url.pathname === `${scope}index.html`) {
        event.waitUntil(noteTab(event.resultingClientId, VERSION));
        event.respondWith(caches.open(CACHE).then(async (cache) =>
            (await cache.match('./')) || fetch(request)));
        return;
    }
    // A version's own file from the cache that holds it; what all versions share (the manifests
    // and their icons) from this version's.
    event.respondWith((async () => {
        const own = await (await caches.open(CACHE)).match(request, { ignoreSearch: true });
        return own || (await caches.match(request, { ignoreSearch: true })) || fetch(request);
    })());
});
