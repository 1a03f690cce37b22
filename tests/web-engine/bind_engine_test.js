// bindEngine (engine-worker.js) over the built entry under node: the calls of client-check.html,
// whose answers client-expected.json holds, and the ways a text crosses the boundary that the
// marshalling treats apart: ASCII copied unit by unit and the encoder taking over at the first
// other unit, characters the code page lacks, answers with characters beyond ASCII (their lengths
// in UTF-16 units, not bytes), and a text long enough to grow the module's memory.
//   node --no-experimental-fetch tests/web-engine/bind_engine_test.js BUILD_WEB_DIR
'use strict';
const assert = require('assert/strict');
const path = require('path');
const { bindEngine } = require('../../web/engine/engine-worker.js');
const expected = require('./client-expected.json');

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
    const answer = (key) => {
        const { sequence, ...rest } = expected[key];
        return rest;
    };

    // client-check.html's calls, straight to bindEngine.
    check('mixed', engine.convert('Yards', '2 3/4', '.'), answer('mixed'));
    check('vulgarComma', engine.convert('Inches', '1\u00BD', ','), answer('vulgarComma'));
    check('decimalComma', engine.convert('Centimetres', '2,54', ','), answer('decimalComma'));
    check('unreadable', engine.convert('Metres', '2.5x', '.'), answer('unreadable'));
    check('notInCodePage', engine.convert('Yards', '1\u215B', '.'), answer('notInCodePage'));
    check('zeroDivide', engine.convert('Yards', '1/0', '.'), answer('zeroDivide'));
    check('invalidOp', engine.convert('Yards', '0/0', '.'), answer('invalidOp'));
    check('overflow', engine.convert('Yards', '1e4000', '.'), answer('overflow'));
    check('intOverflow', engine.convert('Centimetres', '2147483647.95', '.'),
        answer('intOverflow'));
    check('comma', engine.separatorFor(','), expected.comma);
    check('arabic', engine.separatorFor('\u066B'), expected.arabic);
    check('none', engine.separatorFor(''), expected.none);
    check('widest', engine.widestTexts('.'), expected.widest);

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

    failures.forEach((failure) => console.log(failure));
    console.log(failures.length ? `${failures.length} failed` : 'every answer as expected');
    process.exitCode = failures.length ? 1 : 0;
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 1;
});
