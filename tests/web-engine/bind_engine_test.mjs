// bindEngine (engine-calls.js) over the built entry under node: the table of calls and answers in
// client-calls.json, which client-check.html makes through the worker in browsers, and the ways a
// text crosses the boundary that the marshalling treats apart: ASCII copied unit by unit and the
// encoder taking over at the first other unit, characters the code page lacks, answers with
// characters beyond ASCII (their lengths in UTF-16 units, not bytes), and a text long enough to
// grow the module's memory; then what the entry refuses from a caller that passes it wrong
// numbers, and the room it gives back.
//   node --no-experimental-fetch tests/web-engine/bind_engine_test.mjs BUILD_WEB_DIR
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const calls = JSON.parse(await readFile(new URL('./client-calls.json', import.meta.url), 'utf8'));
const expected = Object.fromEntries(calls.map(({ name, answer }) => [name, answer]));

async function main() {
    const dir = path.resolve(process.argv[2]);
    // The built folder's copy, beside the box names the build wrote for it.
    const { bindEngine } =
        await import(pathToFileURL(path.join(dir, 'web-engine', 'engine-calls.js')).href);
    const { default: createPellowindEngine } =
        await import(pathToFileURL(path.join(dir, 'pellowind-engine.js')).href);
    const compiled = await WebAssembly.compile(await readFile(path.join(dir, 'pellowind-engine.wasm')));
    const module = await createPellowindEngine({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
            return {};
        },
    });
    const engine = bindEngine(module);
    const failures = [];
    const check = (name, actual, wanted) => {
        try {
            assert.deepStrictEqual(actual, wanted);
        } catch {
            const shown = (value) => JSON.stringify(value).slice(0, 300);
            failures.push(`${name}: expected ${shown(wanted)}, got ${shown(actual)}`);
        }
    };
    for (const { name, call, args, answer } of calls)
        check(name, engine[call](...args), answer);

    // A text read the same as its ASCII form gives the same texts, whichever way it crossed.
    const sameAs = [
        ['1\u00BD', '1.5'], // ASCII, then the encoder
        ['\u00BE', '0.75'], // the encoder from the first unit
        ['2 \u00BC ', '2.25'], // ASCII again after the encoder
        [`${' '.repeat(6e6)}5\u00BD`, '5.5'], // beyond the first 16 MB of memory
    ];
    for (const [text, ascii] of sameAs) {
        check(`${JSON.stringify(text.trim())} as ${ascii}`, engine.convert('Yards', text, '.'),
            engine.convert('Yards', ascii, '.'));
    }
    check('the memory grew', module.HEAPU8.length > 16 * 1024 * 1024, true);

    // The eighths, which the code page lacks, read as the quarters do.
    const eighths = engine.convert('Inches', '10\u215D', '.');
    check('10 and five eighths', eighths, engine.convert('Inches', '10 5/8', '.'));
    check('10 and five eighths rounded up', eighths.texts?.RoundedInches, '10 5/8');
    check('an eighth and what follows', engine.convert('Yards', '2\u215Bx 1/2', '.'),
        engine.convert('Yards', '2 1/8', '.'));

    // Beyond the code page, or no character at all: '?' on the engine's side, which no reading
    // accepts.
    const unreadableInches = engine.convert('Inches', 'x', '.');
    for (const text of ['1\u{1F600}', '1\uD800', '\uDFFF1'])
        check(`${JSON.stringify(text)} unreadable`, engine.convert('Inches', text, '.'), unreadableInches);
    check('unreadable inches', unreadableInches.error?.message, 'Error in FromInches box');

    // The hint's example decimal crosses as the engine writes it, with a separator beyond ASCII too.
    check('the hint with the middle dot', engine.convert('Metres', 'x', '\u00B7').error?.hint,
        { format: 'Type a length such as "%1", "3/8" or "2 3/4" in the Metres box.',
            argument: '2\u00B775' });

    // Separators beyond ASCII (the middle dot and the euro sign are bytes of the code page, two and
    // three of UTF-8): the same texts with them in place of the point.
    const point = engine.convert('Metres', '2.5146099', '.').texts;
    for (const separator of ['\u00B7', '\u20AC']) {
        const texts = engine.convert('Metres', `2${separator}5146099`, separator).texts;
        check(`separator ${separator}`, texts, Object.fromEntries(
            Object.entries(point).map(([box, text]) => [box, text.replaceAll('.', separator)])));
        check(`widest with ${separator}`, engine.widestTexts(separator),
            expected.widest.map((text) => text.replaceAll('.', separator)));
    }

    // What to buy: the texts, a setting refused against its own field, and a length's error as
    // convert gives it; a separator and a minimum beyond ASCII cross as other texts do.
    check('buy', engine.buy('Yards', '2 3/4', '.', 6, '', 'Centimetres', '14.99', 2),
        { buy: { length: '2.75', steps: '11', step: '25 cm', cost: '41.22' } });
    check('buy euro', engine.buy('Metres', '2\u20AC75', '\u20AC', 6, '', 'Metres', '5\u20AC02', 2),
        { buy: { length: '2\u20AC75', steps: '11', step: '25 cm', cost: '13\u20AC81' } });
    check('buy minimum', engine.buy('Yards', '1/8', '.', 0, '1\u00BD', 'Yards', '', 2),
        { buy: { length: '1 1/2', steps: '12', step: '1/8 yd', cost: '' } });
    check('buy minimum refused', engine.buy('Metres', '1', '.', 5, '55', 'Centimetres', '', 2),
        { refused: { field: 'minimum', expects: 'a whole number of steps of 10 cm' } });
    check('buy price refused', engine.buy('Metres', '1', '.', 5, '', 'Centimetres', '1,000', 2),
        { refused: { field: 'price', expects: 'a price with up to four decimals' } });
    check('buy step refused', engine.buy('Metres', '1', '.', 9, '', 'Centimetres', '', 2),
        { refused: { field: 'step', expects: "one of the shop's nine steps" } });
    check('buy unreadable', engine.buy('Inches', '2 x', '.', 0, '', 'Yards', '', 2),
        engine.convert('Inches', '2 x', '.'));

    // The entry called with numbers bindEngine never passes: refused with a message, nothing read.
    // The answer's first text: an error's class name, or 'texts' for the eight texts.
    const refusal = (length) => {
        if (length >= 0)
            return { answered: 'texts' };
        const heap = module.HEAPU8;
        const start = module._pellowind_buffer(0);
        const count = heap[start] | heap[start + 1] << 8;
        const first = heap[start + 2] | heap[start + 3] << 8;
        const at = start + 2 + 2 * count;
        return { answered: new TextDecoder().decode(heap.subarray(at, at + first)) };
    };
    const call = (unit, size, put = '2') => {
        const at = module._pellowind_buffer(put.length);
        module.HEAPU8.set(new TextEncoder().encode(put), at);
        try {
            return refusal(module._pellowind_convert(unit, size, 0x2E));
        } catch (e) {
            return { answered: `a trap: ${e.message}` };
        }
    };
    for (const unit of [-1, 4, 7, 0x7FFFFFFF])
        check(`unit ${unit} refused`, call(unit, 1), { answered: 'RangeError' });
    for (const size of [1 << 20, 64 * 1024 * 1024, 0xFFFFFFFF])
        check(`size ${size} refused`, call(0, size), { answered: 'RangeError' });
    check('unit 3 converts', call(3, 1), { answered: 'texts' });
    // pellowind_buy checks its own numbers as well: the minimum's unit, and its three texts'
    // sizes together within the buffer, before it reads any.
    const buy = (minimumUnit, sizes) => {
        module.HEAPU8.set(new TextEncoder().encode('21'), module._pellowind_buffer(2));
        try {
            return refusal(module._pellowind_buy(0, ...sizes, 0x2E, 0, minimumUnit, 2));
        } catch (e) {
            return { answered: `a trap: ${e.message}` };
        }
    };
    for (const minimumUnit of [-1, 4, 0x7FFFFFFF])
        check(`buy minimum unit ${minimumUnit} refused`, buy(minimumUnit, [1, 1, 0]),
            { answered: 'RangeError' });
    for (const sizes of [[1 << 20, 0, 0], [1, 0xFFFFFFFF, 0], [1, 1, 0xFFFFFFFF]])
        check(`buy sizes ${sizes} refused`, buy(0, sizes), { answered: 'RangeError' });
    check('buy within the buffer', buy(0, [1, 1, 0]), { answered: 'texts' });
    const thrown = (call) => {
        try {
            call();
            return 'nothing thrown';
        } catch (e) {
            return `${e.name}: ${e.message}`;
        }
    };
    check('an unknown unit\'s name', thrown(() => engine.convert('Furlongs', '2', '.')),
        'RangeError: unknown unit Furlongs');
    // Through bindEngine, a refusal is thrown with the entry's words.
    const misled = bindEngine({ ...module,
        _pellowind_convert: (unit, size, separator) => module._pellowind_convert(7, size, separator) });
    check('the refusal says why', thrown(() => misled.convert('Yards', '2', '.')),
        'RangeError: pellowind_convert: unit 7 is none of 0 (yards), 1 (inches), 2 (metres), 3 (centimetres)');

    // The room a huge paste took is given back once it is answered.
    const before = module._pellowind_memory_in_use();
    check('a huge entry converts', engine.convert('Yards', `${' '.repeat(8e6)}2.75`, '.').texts?.RoundedYards,
        '2 3/4');
    const grown = module._pellowind_memory_in_use() - before;
    check(`the room given back (${grown} bytes still in use)`, grown < 64 * 1024, true);
    check('converts after it', engine.convert('Yards', '2 3/4', '.'), expected.mixed);

    failures.forEach((failure) => console.log(failure));
    console.log(failures.length ? `${failures.length} failed` : 'every answer as expected');
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 1;
});
