// Notes, on the page's root element, what the user does in the entry boxes before the page's
// modules have run (on a slow connection they come last): the box typed in (data-early-typed) and
// the box an Enter was pressed in (data-early-enter). form.js answers both once the engine is
// ready, and from then on this listens no more. A plain script, loaded on its own, so that it
// runs as early as it can.
(() => {
    const root = document.documentElement;
    const isEntry = (target) => target instanceof HTMLInputElement && !target.readOnly
        && target.closest('#Form1') !== null;
    const early = () => !('formStarted' in root.dataset);
    document.addEventListener('input', (event) => {
        if (early() && isEntry(event.target))
            root.dataset.earlyTyped = event.target.id;
    }, true);
    document.addEventListener('keydown', (event) => {
        if (early() && event.key === 'Enter' && isEntry(event.target)) {
            root.dataset.earlyEnter = event.target.id;
            event.preventDefault();
        }
    }, true);
})();
