// Starts the engine beside the page and says on the page while it loads, or why it cannot.
import { startEngine } from './engine/engine-client.js';

// The decimal part of a number written in the browser's first language ("," for German, "." for
// English), which the engine's separator rule turns into the separator it uses.
export function browserDecimalText() {
    const language = navigator.languages?.[0] || navigator.language || 'en';
    try {
        const parts = new Intl.NumberFormat(language).formatToParts(1.5);
        return parts.find((part) => part.type === 'decimal')?.value ?? '';
    } catch {
        return '';
    }
}

let started = null;

// The engine, once loaded (one for the page, however often asked); `showStatus` gets the text to
// show meanwhile ('' once it is ready).
export function loadEngine(showStatus = () => {}) {
    started ??= start(showStatus);
    return started;
}

function start(showStatus) {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        showStatus('Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.');
        return Promise.reject(new Error('no WebAssembly'));
    }
    showStatus('Loading the converter…');
    const engine = startEngine(new URL('engine/', import.meta.url).href);
    engine.then(
        () => showStatus(''),
        () => showStatus('The converter could not be loaded. Reload the page to try again.'));
    return engine;
}
