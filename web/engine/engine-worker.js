// The engine in a Web Worker: loads pellowind-engine.js and .wasm from this script's own folder and
// answers engine-client.js's requests one at a time, so that a long entry never holds up the page.
// Requests are { sequence, call, args }; each answer is { sequence, value } or { sequence, failure }.
// The first message tells whether the engine loaded: { ready: true } or { failure }.
//
// Under node (the benchmark and the tests) the same file gives bindEngine, the calls over a loaded
// module, so that what is measured there is what the page runs.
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

if (typeof module === 'object' && module.exports) {
    module.exports = { bindEngine, UNITS, BOXES };
} else if (typeof importScripts === 'function') {
    let calls = null;
    const pending = [];
    const answer = ({ sequence, call, args }) => {
        try {
            self.postMessage({ sequence, value: calls[call](...args) });
        } catch (e) {
            self.postMessage({ sequence, failure: String(e && e.message || e) });
        }
    };
    self.onmessage = (event) => {
        if (calls)
            answer(event.data);
        else
            pending.push(event.data);
    };
    try {
        importScripts(new URL('pellowind-engine.js', self.location.href).href);
        createPellowindEngine({
            locateFile: (file) => new URL(file, self.location.href).href,
        }).then((module) => {
            calls = bindEngine(module);
            self.postMessage({ ready: true });
            pending.splice(0).forEach(answer);
        }, (e) => self.postMessage({ failure: String(e && e.message || e) }));
    } catch (e) {
        self.postMessage({ failure: String(e && e.message || e) });
    }
}
