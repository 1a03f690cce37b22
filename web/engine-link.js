// Starts the engine and says on the page while it loads, or why it cannot. The .wasm is compiled
// once; an instance on the page's own thread answers an entry at once, and one in a Web Worker,
// started when first needed, takes the entries too long to convert within a frame.
import { UNITS } from './engine/box-names.js';
import { compileEngine, startEngine, startPageEngine } from './engine/engine-client.js';

// The longest entry, in UTF-16 units, converted on the page's own thread: short enough that the
// slowest entries per character, digits the engine must read to the last one (0.5000…01), are
// converted well inside a frame on a slow phone (scripts/page-bench prints the times).
export const atOnceLimit = 2000;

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
    const engine = open(new URL('engine/', import.meta.url).href);
    engine.then(
        () => showStatus(''),
        () => showStatus('The converter could not be loaded. Reload the page to try again.'));
    return engine;
}

// Entries of every syntax and every error, and one of the slowest kind at the limit.
const [yards, inches, metres, centimetres] = UNITS;
const warmUp = [[yards, '2 3/4'], [inches, '1½'], [metres, '2.5146099'],
    [centimetres, '1.5e-3'], [yards, '$1F'], [metres, '1e-4940'], [metres, 'x'],
    [yards, '1/0'], [yards, '0/0'], [yards, '1e4000'], [centimetres, '2147483647.95'],
    [metres, `0.5${'0'.repeat(atOnceLimit - 4)}1`]];

// The engine for the form:
//   convertAtOnce(unit, text, separator): the answer ({ texts } or { error }) at once, or null for
//     an entry longer than atOnceLimit, which goes to
//   convertInWorker(unit, text, separator): a promise of the answer from the worker;
//   buyAtOnce(unit, text, ...shop) and buyInWorker(unit, text, ...shop): what to buy at the shop,
//     the same way (engine-worker.js's buy);
//   separatorFor(decimalText), widestTexts(separator): answered at once.
async function open(baseUrl) {
    const compiled = compileEngine(baseUrl);
    compiled.catch(() => {}); // a failure shows through startPageEngine
    const here = await startPageEngine(baseUrl, compiled);
    // A browser compiles each part of a WebAssembly module when it first runs: run each kind of
    // entry once while the page says it is loading, rather than on the user's first key.
    for (const [unit, text] of warmUp)
        here.convert(unit, text, '.');
    let worker = null;
    // The worker, started when first needed, on `call`; without workers the page still answers
    // every entry it converts at once.
    const inWorker = (call) => {
        if (typeof Worker !== 'function')
            return Promise.reject(Object.assign(new Error('no Worker'), { withoutWorker: true }));
        worker ??= startEngine(baseUrl, compiled).catch((e) => {
            worker = null; // asked again next time
            throw e;
        });
        return worker.then(call);
    };
    return {
        convertAtOnce: (unit, text, separator) =>
            (text.length <= atOnceLimit ? here.convert(unit, text, separator) : null),
        convertInWorker: (unit, text, separator) =>
            inWorker((engine) => engine.convert(unit, text, separator)),
        // What to buy at the shop (engine-worker.js's buy), at once or from the worker, as above.
        buyAtOnce: (unit, text, ...shop) =>
            (text.length <= atOnceLimit ? here.buy(unit, text, ...shop) : null),
        buyInWorker: (...args) => inWorker((engine) => engine.buy(...args)),
        separatorFor: here.separatorFor,
        widestTexts: here.widestTexts,
    };
}
