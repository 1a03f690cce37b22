// The engine's calls over a loaded module (pellowind-engine.js with its .wasm), the same on the
// page's own thread, in the engine's worker (engine-worker.js) and under node (the benchmark and
// the tests), so that what is measured and tested there is what the page runs. A module of its
// own: it defines nothing outside itself.

import { ENTRY_BOXES, ROUNDED_BOXES, UNITS } from './box-names.js';

// The eight boxes in the order the entry gives their texts, named in one literal in the answer
// below, which node builds faster than an object given its names one by one in a loop.
const [b0, b1, b2, b3, b4, b5, b6, b7] = [...ENTRY_BOXES, ...ROUNDED_BOXES];

// The calls of the page over a loaded module. The module does all the reading, arithmetic and
// writing; here texts only cross the boundary, as UTF-8 bytes in the module's buffer
// (pellowind_engine.cpp says how they lie there).
export function bindEngine(module) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    // The typed text into the module's buffer as UTF-8; returns its bytes. What is typed is nearly
    // always ASCII, which is its own UTF-8: copied unit by unit, which for a short text costs less
    // than a call to the encoder; the encoder takes over at the first other unit.
    function putText(text) {
        const length = text.length;
        // At most three bytes of UTF-8 for each UTF-16 unit.
        const room = length * 3;
        const at = module._pellowind_buffer(room);
        // Read after the call: a buffer that grew may have grown the memory, and a new view.
        const heap = module.HEAPU8;
        for (let i = 0; i < length; ++i) {
            const unit = text.charCodeAt(i);
            if (unit >= 0x80) {
                const rest = heap.subarray(at + i, at + room);
                return i + encoder.encodeInto(text.slice(i), rest).written;
            }
            heap[at + i] = unit;
        }
        return length;
    }

    // The texts the module wrote at the start of its buffer, `bytes` bytes of UTF-8 after their
    // count and lengths: decoded at once, then cut at the lengths.
    function texts(bytes) {
        const heap = module.HEAPU8;
        const start = module._pellowind_buffer(0);
        const count = heap[start] | heap[start + 1] << 8;
        const textsAt = start + 2 + 2 * count;
        const all = decoder.decode(heap.subarray(textsAt, textsAt + bytes));
        const values = new Array(count);
        let from = 0;
        for (let i = 0, at = start + 2; i < count; ++i, at += 2) {
            const to = from + (heap[at] | heap[at + 1] << 8);
            values[i] = all.slice(from, to);
            from = to;
        }
        return values;
    }

    // An error's seven texts (pellowind_convert): the class, the English message, the cause, and
    // the message and the hint each as its English text and the text for its "%1".
    function errorOf([className, message, cause, format, argument, hint, hintArgument]) {
        return {
            className, message, cause,
            shown: { format, argument },
            hint: { format: hint, argument: hintArgument },
        };
    }

    function codePointOf(separator) {
        return String(separator).codePointAt(0) ?? 0x2E;
    }

    return {
        convert(unit, text, separator) {
            const unitIndex = UNITS.indexOf(unit);
            if (unitIndex < 0)
                throw new RangeError(`unknown unit ${unit}`);
            const written = putText(String(text));
            const length = module._pellowind_convert(unitIndex, written, codePointOf(separator));
            if (length < 0) {
                const answer = texts(-length);
                // The entry refused what it was passed: a fault of this side, not of the entry.
                if (answer[0] === 'RangeError')
                    throw new RangeError(answer[1]);
                return { error: errorOf(answer) };
            }
            const t = texts(length);
            return {
                texts: {
                    [b0]: t[0], [b1]: t[1], [b2]: t[2], [b3]: t[3],
                    [b4]: t[4], [b5]: t[5], [b6]: t[6], [b7]: t[7],
                },
            };
        },
        // What to buy where a shop cuts in steps (pellowind_buy): `step` the index of the shop's
        // step (1/8, 1/4, 1/2, 1 yd, 1, 10, 25, 50, 100 cm), `minimum` typed in `minimumUnit` and
        // `price` ('' for none), `minorDigits` 0 to 3.
        //   buy('Yards', '2 3/4', '.', 6, '', 'Centimetres', '14.99', 2)
        //     -> { buy: { length: '2.75', steps: '11', step: '25 cm', cost: '41.22' } }
        //   or { error: { className, message, cause, shown, hint } } as convert gives it,
        //   or { refused: { field: 'minimum', expects: 'a whole number of steps of 25 cm' } }
        buy(unit, text, separator, step, minimum, minimumUnit, price, minorDigits) {
            const unitIndex = UNITS.indexOf(unit);
            const minimumIndex = UNITS.indexOf(minimumUnit);
            if (unitIndex < 0 || minimumIndex < 0)
                throw new RangeError(`unknown unit ${unitIndex < 0 ? unit : minimumUnit}`);
            const parts = [text, minimum, price].map((part) => encoder.encode(String(part)));
            const at = module._pellowind_buffer(parts.reduce((sum, part) => sum + part.length, 0));
            let offset = at;
            for (const part of parts) {
                module.HEAPU8.set(part, offset);
                offset += part.length;
            }
            const length = module._pellowind_buy(unitIndex, parts[0].length, parts[1].length,
                parts[2].length, codePointOf(separator), step, minimumIndex, minorDigits);
            if (length < 0) {
                const answer = texts(-length);
                if (answer.length === 3)
                    return { refused: { field: answer[1], expects: answer[2] } };
                return { error: errorOf(answer) };
            }
            const [bought, steps, stepText, cost] = texts(length);
            return { buy: { length: bought, steps, step: stepText, cost } };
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

// An instance of the engine made by `createModule` (pellowind-engine.js's default export) from
// `compiled`, the .wasm compiled once by the page (engine-client.js's compileEngine), with the
// calls over it.
export function instantiateEngine(createModule, compiled) {
    return new Promise((resolve, reject) => {
        createModule({
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports)
                    .then((instance) => receive(instance, compiled), reject);
                return {};
            },
        }).then((module) => resolve(bindEngine(module)), reject);
    });
}
