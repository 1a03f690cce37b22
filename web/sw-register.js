// Registers the service worker, and keeps the tab on one version: the page keeps the version it
// was loaded with (its files lie under v/VERSION/, and the worker keeps them while it runs) until
// it reloads. A new version, once cached whole, is offered with a notice; once any tab of the site
// has taken it, every other tab follows: by itself while hidden with nothing changed since its
// last conversion, otherwise through the notice. A tab left open looks for a new version whenever
// it is shown again, and every hour.

// The version this page runs: the folder its modules were loaded from.
const running = /\/v\/([0-9a-f]+)\//.exec(import.meta.url)?.[1] ?? '';
const checkEvery = 60 * 60 * 1000;

// `unchanged()`: whether nothing was typed since the last conversion (a reload shows that again
// from the address; anything else would be lost, so then the notice asks first).
export function registerServiceWorker({ unchanged = () => true } = {}) {
    if (!('serviceWorker' in navigator))
        return;
    const container = navigator.serviceWorker;
    const notice = document.getElementById('update');
    let registration = null;
    let reloading = false;

    const reload = () => {
        reloading = true;
        location.reload();
    };
    // The worker keeps this version's files while a tab says it runs it.
    const tellRunning = () => container.controller?.postMessage({ runs: running });

    container.addEventListener('controllerchange', () => {
        if (reloading)
            location.reload();
        else
            tellRunning();
    });
    const offer = () => {
        notice.hidden = false;
    };
    // Reload: takes the waiting version if there is one (and reloads once it is in charge), or
    // reloads into the one another tab has taken.
    document.getElementById('UpdateBtn').addEventListener('click', () => {
        if (registration?.waiting && container.controller) {
            reloading = true;
            registration.waiting.postMessage('skipWaiting');
        } else {
            reload();
        }
    });
    document.getElementById('UpdateLaterBtn').addEventListener('click', () => {
        notice.hidden = true;
    });
    // Another tab took a new version.
    container.addEventListener('message', (event) => {
        const taken = event.data?.activated;
        if (!taken || taken === running || reloading)
            return;
        if (document.visibilityState === 'hidden' && unchanged())
            reload();
        else
            offer();
    });

    const lookForUpdate = () => registration?.update().catch(() => {}); // offline: next time
    // After the page has loaded, so that the worker's downloads do not compete with the page's own.
    window.addEventListener('load', async () => {
        // sw.js itself never from the HTTP cache, so that a deploy is seen on the next look.
        registration = await container.register('sw.js', { updateViaCache: 'none' });
        tellRunning();
        if (registration.waiting && container.controller)
            offer();
        registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker.addEventListener('statechange', () => {
                if (worker.state === 'installed' && container.controller)
                    offer();
            });
        });
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible')
                lookForUpdate();
        });
        setInterval(lookForUpdate, checkEvery);
    });
}
