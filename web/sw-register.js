// Registers the service worker, and offers a new version once it is cached: the page keeps the
// version it was loaded with until the user chooses to reload.
export function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
        return;
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (reloading)
            location.reload();
    });
    const offer = (worker) => {
        const notice = document.getElementById('update');
        notice.hidden = false;
        document.getElementById('UpdateBtn').addEventListener('click', () => {
            reloading = true;
            worker.postMessage('skipWaiting');
        }, { once: true });
    };
    // After the page has loaded, so that the worker's downloads do not compete with the page's own.
    window.addEventListener('load', async () => {
        const registration = await navigator.serviceWorker.register('sw.js');
        if (registration.waiting && navigator.serviceWorker.controller)
            offer(registration.waiting);
        registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker.addEventListener('statechange', () => {
                if (worker.state === 'installed' && navigator.serviceWorker.controller)
                    offer(worker);
            });
        });
    });
}
