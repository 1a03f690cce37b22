// The page's way to the engine. The .wasm is fetched and compiled once, and the page makes its
// instances from that one compiled module: one on its own thread, which answers at once (inside a
// key's handler, so the texts are in the boxes before the next frame is drawn), and one in a Web
// Worker (engine-worker.js), for a long entry (a million digits takes seconds) that must not
// freeze the page.
//
//   const compiled = compileEngine(baseUrl);  // baseUrl: the folder holding engine-worker.js,
//                                             // engine-calls.js, pellowind-engine.js and .wasm
//   const here = await startPageEngine(baseUrl, compiled);
//   here.convert('Yards', '2 3/4', '.')
//     -> { texts: { FromYards: '', FromInches: '99', ..., Roundedcm: '251.5' } }
//     or { error: { className: 'EConvertError', message: 'Error in FromYards box',
//                   cause: 'UnreadableEntry',
//                   shown: { format: 'Error in %1 box', argument: 'FromYards' },
//                   hint: { format: 'Type a length such as "%1", … in the Yards box.',
//                           argument: '2.75' } } }
//     (the page's error_lines.js makes the dialog's lines of it in the page's language)
//   here.separatorFor(',') -> ','             here.widestTexts(',') -> [...]
//
//   const engine = await startEngine(baseUrl, compiled);   // the worker; compiles if not given
//   const answer = await engine.convert('Yards', '2 3/4', '.');   // as above, with its sequence
//   await engine.separatorFor(',')   -> ','        await engine.widestTexts(',') -> [...]
//
// Dropping late results: the worker answers in order, one request at a time, and every request
// gets the next sequence number (engine.lastSequence is the latest one given out). When any box
// changes, the page notes `const changedAt = engine.lastSequence`; an answer whose `sequence` is
// not above the last such mark was asked for before the change and is dropped:
//   box.addEventListener('input', () => { changedAt = engine.lastSequence; });
//   const answer = await engine.convert(unit, text, separator);
//   if (answer.sequence <= changedAt) return;   // a box changed meanwhile
// Each promise also carries its number as `.sequence`, known before the answer comes.

const here = () => new URL('.', import.meta.url);

// The engine's .wasm, fetched and compiled: streamed as it arrives where the host sends it as
// application/wasm, else compiled from its bytes.
export async function compileEngine(baseUrl = here()) {
    const url = new URL('pellowind-engine.wasm', baseUrl);
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`${url}: ${response.status}`);
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
    if (type === 'application/wasm' && typeof WebAssembly.compileStreaming === 'function')
        return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
}

// The engine on the page's own thread: the calls of engine-calls.js's bindEngine, answered at
// once. Each call holds the page's thread for as long as it takes.
export async function startPageEngine(baseUrl = here(), compiled = compileEngine(baseUrl)) {
    const [engine, calls] = await Promise.all(['pellowind-engine.js', 'engine-calls.js']
        .map((file) => import(new URL(file, baseUrl).href)));
    return calls.instantiateEngine(engine.default, await compiled);
}

// The engine in a Web Worker, every call answered by a promise.
export async function startEngine(baseUrl = here(), compiled = null) {
    if (typeof WebAssembly !== 'object' || typeof Worker !== 'function')
        throw new Error('This browser cannot run WebAssembly in a worker');
    compiled ??= compileEngine(baseUrl);
    const worker = new Worker(new URL('engine-worker.js', baseUrl), { type: 'module' });
    const waiting = new Map();
    let lastSequence = 0;

    await new Promise((resolve, reject) => {
        worker.onerror = (event) => {
            event.preventDefault?.();
            reject(new Error(event.message || 'The engine could not be loaded'));
        };
        worker.onmessage = ({ data }) => {
            if (data.ready)
                resolve();
            else
                reject(new Error(data.failure || 'The engine could not be loaded'));
        };
        Promise.resolve(compiled).then((module) => worker.postMessage({ compiled: module }), reject);
    });

    worker.onmessage = ({ data }) => {
        const request = waiting.get(data.sequence);
        if (!request)
            return;
        waiting.delete(data.sequence);
        if ('failure' in data)
            request.reject(new Error(data.failure));
        else
            request.resolve(data.value);
    };
    worker.onerror = (event) => {
        const failure = new Error(event.message || 'The engine stopped');
        for (const request of waiting.values())
            request.reject(failure);
        waiting.clear();
    };

    function ask(call, args) {
        const sequence = ++lastSequence;
        const promise = new Promise((resolve, reject) => {
            waiting.set(sequence, { resolve, reject });
        });
        worker.postMessage({ sequence, call, args });
        return Object.assign(promise, { sequence });
    }

    return {
        get lastSequence() { return lastSequence; },
        convert(unit, text, separator) {
            const promise = ask('convert', [unit, String(text), String(separator)]);
            return Object.assign(promise.then((answer) => ({ sequence: promise.sequence, ...answer })),
                { sequence: promise.sequence });
        },
        // bindEngine's buy, answered with its sequence as convert is.
        buy(...args) {
            const promise = ask('buy', args);
            return Object.assign(promise.then((answer) => ({ sequence: promise.sequence, ...answer })),
                { sequence: promise.sequence });
        },
        separatorFor(decimalText) { return ask('separatorFor', [String(decimalText)]); },
        widestTexts(separator) { return ask('widestTexts', [String(separator)]); },
    };
}
