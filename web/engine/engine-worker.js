// The engine in a Web Worker (a module worker: it imports the engine and its calls, and does
// nothing else), answering engine-client.js's requests one at a time, so that a long entry never
// holds up the page.
// The page's first message is { compiled } (a WebAssembly.Module); the worker's first answer tells
// whether the engine is ready: { ready: true } or { failure }. Requests are then
// { sequence, call, args }; each answer is { sequence, value } or { sequence, failure }.
import createPellowindEngine from './pellowind-engine.js';
import { instantiateEngine } from './engine-calls.js';

let calls = null;
const pending = [];
const failureOf = (e) => String(e && e.message || e);

function answer({ sequence, call, args }) {
    try {
        self.postMessage({ sequence, value: calls[call](...args) });
    } catch (e) {
        self.postMessage({ sequence, failure: failureOf(e) });
    }
}

function start({ compiled }) {
    self.onmessage = (event) => {
        if (calls)
            answer(event.data);
        else
            pending.push(event.data);
    };
    instantiateEngine(createPellowindEngine, compiled).then((ready) => {
        calls = ready;
        self.postMessage({ ready: true });
        pending.splice(0).forEach(answer);
    }, (e) => self.postMessage({ failure: failureOf(e) }));
}

self.onmessage = (event) => start(event.data);
