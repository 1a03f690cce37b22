// bindEngine (engine-worker.js) over the built entry under node: the table of calls and answers in
// client-calls.json, which client-check.html makes through the worker in browsers, and the ways a
// text crosses the boundary that the marshalling treats apart: ASCII copied unit by unit and the
// encoder taking over at the first other unit, characters the code page lacks, answers with
// characters beyond ASCII (their lengths in UTF-16 units, not bytes), and a text long enough to
// grow the module's memory.
//   node --no-experimental-fetch tests/web-engine/bind_engine_test.js BUILD_WEB_DIR
'use strict';
const assert = require('assert/strict');
const path = require('path');
const { bindEngine } = require('../../web/engine/engine-worker.js');
const calls = require('./client-calls.json');
const expected = Object.fromEntries(calls.map(({ name, answer }) => [name, answer]));

async function main() {
    const dir = path.resolve(process.argv[2]);
    const module = await require(path.join(dir, 'pellowind-engine.js'))();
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

    // The eighths, which the code page lacks, read as the quarters do (issue 31).
    const eighths = engine.convert('Inches', '10\u215D', '.');
    check('10 and five eighths', eighths, engine.convert('Inches', '10 5/8', '.'));
    check('10 and five eighths rounded up', eighths.texts?.RoundedInches, '10 5/8');
    check('an eighth and what follows', engine.convert('Yards', '2\u215Bx 1/2', '.'),
        engine.convert('Yards', '2 1/8', '.'));

    // Beyond the code page, or no character at all: '?' on the engine's side, which no reading
    // accepts.
    for (const text of ['1\u{1F600}', '1\uD800', '\uDFFF1']) {
        check(`${JSON.stringify(text)} unreadable`, engine.convert('Inches', text, '.'),
            { error: { className: 'EConvertError', message: 'Error in FromInches box' } });
    }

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

    failures.forEach((failure) => console.log(failure));
    console.log(failures.length ? `${failures.length} failed` : 'every answer as expected');
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 1;
});
