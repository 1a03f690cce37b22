// The page's way to the engine, which runs in a Web Worker (engine-worker.js) so that a long entry
// (a million digits takes seconds) never freezes the page.
//
//   const engine = await startEngine(baseUrl);   // baseUrl: the folder holding engine-worker.js,
//                                                 // pellowind-engine.js and pellowind-engine.wasm
//   const answer = await engine.convert('Yards', '2 3/4', '.');
//     -> { sequence, texts: { FromYards: '', FromInches: '99', ..., Roundedcm: '251.5' } }
//     or { sequence, error: { className: 'EConvertError', message: 'Error in FromYards box' } }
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

export async function startEngine(baseUrl = new URL('.', import.meta.url)) {
    if (typeof WebAssembly !== 'object' || typeof Worker !== 'function')
        throw new Error('This browser cannot run WebAssembly in a worker');
    const worker = new Worker(new URL('engine-worker.js', baseUrl));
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
        separatorFor(decimalText) { return ask('separatorFor', [String(decimalText)]); },
        widestTexts(separator) { return ask('widestTexts', [String(separator)]); },
    };
}
