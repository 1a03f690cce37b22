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
//   const answer = await engine.convert('Yards', '2 3/4', '.');   // as above
//   await engine.separatorFor(',')   -> ','        await engine.widestTexts(',') -> [...]
//
// Whether an answer is still wanted when it comes is the caller's to judge (the form counts the
// changes of its boxes); the client only gives each promise its own answer.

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
    let lastRequest = 0;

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

    // Each request under a number of its own, which its answer carries back to its promise.
    function ask(call, args) {
        const sequence = ++lastRequest;
        const promise = new Promise((resolve, reject) => {
            waiting.set(sequence, { resolve, reject });
        });
        worker.postMessage({ sequence, call, args });
        return promise;
    }

    return {
        convert(unit, text, separator) {
            return ask('convert', [unit, String(text), String(separator)]);
        },
        // bindEngine's buy.
        buy(...args) { return ask('buy', args); },
        separatorFor(decimalText) { return ask('separatorFor', [String(decimalText)]); },
        widestTexts(separator) { return ask('widestTexts', [String(separator)]); },
    };
}
