// The engine in a Web Worker: loads pellowind-engine.js from this script's own folder, makes an
// instance of the .wasm the page compiled and sent it, and answers engine-client.js's requests one
// at a time, so that a long entry never holds up the page.
// The page's first message is { compiled } (a WebAssembly.Module); the worker's first answer tells
// whether the engine is ready: { ready: true } or { failure }. Requests are then
// { sequence, call, args }; each answer is { sequence, value } or { sequence, failure }.
//
// On the page's own thread, loaded as a classic script, the same file gives bindEngine and
// instantiateEngine as globals; under node (the benchmark and the tests) it gives bindEngine, the
// calls over a loaded module, so that what is measured there is what the page runs.
'use strict';

const UNITS = ['Yards', 'Inches', 'Metres', 'Centimetres'];
const BOXES = ['FromYards', 'FromInches', 'FromMetres', 'FromCentimetres', 'RoundedYards',
    'RoundedInches', 'RoundedMetres', 'Roundedcm'];

// The calls of the page over a loaded module. The module does all the reading, arithmetic and
// writing; here texts only cross the boundary, as UTF-8 bytes in the module's buffer.
function bindEngine(module) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    // The zero-ended texts the module wrote at the start of its buffer.
    function texts(length) {
        const start = module._pellowind_buffer(0);
        const bytes = module.HEAPU8.subarray(start, start + length - 1);
        return decoder.decode(bytes).split('\0');
    }

    function codePointOf(separator) {
        return String(separator).codePointAt(0) ?? 0x2E;
    }

    return {
        convert(unit, text, separator) {
            const unitIndex = UNITS.indexOf(unit);
            if (unitIndex < 0)
                throw new RangeError(`unknown unit ${unit}`);
            text = String(text);
            // At most three bytes of UTF-8 for each UTF-16 unit.
            const room = text.length * 3;
            const at = module._pellowind_buffer(room);
            const { written } = encoder.encodeInto(text, module.HEAPU8.subarray(at, at + room));
            const length = module._pellowind_convert(unitIndex, written, codePointOf(separator));
            if (length < 0) {
                const [className, message] = texts(-length);
                return { error: { className, message } };
            }
            const values = texts(length);
            const result = {};
            BOXES.forEach((name, i) => { result[name] = values[i]; });
            return { texts: result };
        },
        separatorFor(decimalText) {
            const first = String(decimalText).codePointAt(0);
            return String.fromCodePoint(module._pellowind_separator_for(first ?? -1));
        },
        widestTexts(separator) {
            return texts(module._pellowind_widest_texts(codePointOf(separator)));
        },
    };
}

// An instance of the engine made from `compiled`, the .wasm compiled once by the page
// (engine-client.js's compileEngine), with the calls over it: the same on the page's own thread,
// where this file is loaded as a classic script beside pellowind-engine.js, and in the worker.
function instantiateEngine(compiled) {
    return new Promise((resolve, reject) => {
        createPellowindEngine({
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports)
                    .then((instance) => receive(instance, compiled), reject);
                return {};
            },
        }).then((module) => resolve(bindEngine(module)), reject);
    });
}

if (typeof module === 'object' && module.exports) {
    module.exports = { bindEngine, UNITS, BOXES };
} else if (typeof importScripts === 'function') {
    // The worker. Its first message is the compiled .wasm, { compiled }; it then answers.
    let calls = null;
    const pending = [];
    const failed = (e) => self.postMessage({ failure: String(e && e.message || e) });
    const answer = ({ sequence, call, args }) => {
        try {
            self.postMessage({ sequence, value: calls[call](...args) });
        } catch (e) {
            self.postMessage({ sequence, failure: String(e && e.message || e) });
        }
    };
    const start = ({ compiled }) => {
        self.onmessage = (event) => {
            if (calls)
                answer(event.data);
            else
                pending.push(event.data);
        };
        instantiateEngine(compiled).then((ready) => {
            calls = ready;
            self.postMessage({ ready: true });
            pending.splice(0).forEach(answer);
        }, failed);
    };
    try {
        importScripts(new URL('pellowind-engine.js', self.location.href).href);
        self.onmessage = (event) => start(event.data);
    } catch (e) {
        failed(e);
    }
}
