// The page's entry (bindEngine's buy, over the built pellowind_buy) against the command line
// (pellowind-convert --json --sold-by ...) on the same generated lines: shop settings drawn at
// random (step in one of the ways it is written, minimum, price, minor digits, separator), each
// with a run of lengths of every shape; every line's answer must be the same: what to buy, or the
// same error, or the same setting refused.
//   node --no-experimental-fetch tests/web-engine/shop_agreement_test.mjs BUILD_WEB_DIR CONVERT \
//       [LINES]
// CONVERT is the native pellowind-convert. LINES (100000 unless told) is the number of lengths.
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The built entry under node with the built folder's calls over it (beside the box names the
// build wrote for them), as bind_engine_test.mjs loads them.
async function loadEntry(dir) {
    const { bindEngine } =
        await import(pathToFileURL(path.join(dir, 'web-engine', 'engine-calls.js')).href);
    const { default: createPellowindEngine } =
        await import(pathToFileURL(path.join(dir, 'pellowind-engine.js')).href);
    const compiled =
        await WebAssembly.compile(await readFile(path.join(dir, 'pellowind-engine.wasm')));
    const module = await createPellowindEngine({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(compiled, imports)
                .then((instance) => receive(instance, compiled));
            return {};
        },
    });
    return bindEngine(module);
}

// A fixed sequence, so that a failure can be run again as it was.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    const pick = (list) => list[below(list.length)];
    return { next, below, pick };
}

// The steps in the entry's order, each in ways the command line accepts.
const STEPS = [
    ['1/8yd', '0.125 yd', '4.5in', '\u215B yd'],
    ['1/4yd', '\u00BC yd', '9 in'],
    ['1/2 yd', '0.5yd', '18in'],
    ['1yd', '36 inches', '1 yard'],
    ['1cm', '0.01m', '1 centimetre'],
    ['10cm', '0.1 m', '1/10m'],
    ['25cm', '0.25m', '1/4 metre'],
    ['50cm', '0.5 m', '\u00BD m'],
    ['100cm', '1m', '1 metre'],
];
const YARD_STEPS = 4;
const UNIT_WORDS = { Yards: 'yd', Inches: 'in', Metres: 'm', Centimetres: 'cm' };

function decimal(random, separator, wholeDigits, places) {
    let text = String(random.below(10 ** wholeDigits));
    if (places > 0) {
        let fraction = '';
        for (let i = 0; i < places; ++i)
            fraction += random.below(10);
        text += separator + fraction;
    }
    return text;
}

// A minimum cut: none, whole steps in a unit of the step's kind, or (now and then) one that is
// not whole steps or not of the step's kind, which both refuse.
function minimumFor(random, stepIndex, separator) {
    const yardStep = stepIndex < YARD_STEPS;
    const roll = random.next();
    if (roll < 0.3)
        return null;
    const steps = random.below(40);
    const perUnit = [8, 4, 2, 1, 100, 10, 4, 2, 1][stepIndex];
    if (roll < 0.9) {
        if (yardStep) {
            // In eighths of a yard, or in inches (4.5 in an eighth).
            const eighths = steps * (8 / perUnit);
            if (random.next() < 0.5) {
                const whole = Math.floor(eighths / 8);
                const rest = eighths % 8;
                const fraction = rest % 2 && random.next() < 0.3
                    ? String.fromCodePoint(0x215B + (rest - 1) / 2) : `${rest}/8`;
                const text = rest === 0 ? String(whole) : `${whole ? `${whole} ` : ''}${fraction}`;
                return { text, unit: 'Yards' };
            }
            const inches = eighths * 4.5;
            return { text: String(inches).replace('.', separator), unit: 'Inches' };
        }
        const centimetres = steps * (100 / perUnit);
        if (random.next() < 0.5)
            return { text: String(centimetres), unit: 'Centimetres' };
        return { text: String(centimetres / 100).replace('.', separator), unit: 'Metres' };
    }
    if (roll < 0.95) {
        const text = decimal(random, separator, 2, 1 + random.below(2));
        return { text, unit: yardStep ? 'Inches' : 'Centimetres' };
    }
    return { text: String(1 + random.below(3)), unit: yardStep ? 'Metres' : 'Yards' };
}

function priceFor(random, separator) {
    const roll = random.next();
    if (roll < 0.25)
        return null;
    if (roll < 0.92)
        return decimal(random, separator, 1 + random.below(6), random.below(5));
    // Ones that do not read: too many places, a thousands separator, a sign.
    const other = separator === '.' ? ',' : '.';
    return random.pick([decimal(random, separator, 2, 5), `1${other}234${separator}5`, '-3',
        `${decimal(random, separator, 2, 2)}x`]);
}

// A length of any shape, with its unit: decimals, fractions, mixed numbers, vulgar halves and
// quarters, negative ones, nothing, unreadable ones and ones beyond the rounded-up texts' range.
function lengthFor(random, separator) {
    const unit = random.pick(Object.keys(UNIT_WORDS));
    const roll = random.next();
    let text;
    if (roll < 0.45)
        text = decimal(random, separator, 1 + random.below(4), random.below(6));
    else if (roll < 0.65)
        text = `${random.below(60)} ${1 + random.below(15)}/${random.pick([2, 4, 8, 16, 3])}`;
    else if (roll < 0.72)
        text = `${random.below(20)}${random.pick(['\u00BC', '\u00BD', '\u00BE'])}`;
    else if (roll < 0.8)
        text = `-${decimal(random, separator, 2, 2)}`;
    else if (roll < 0.9)
        text = random.pick(['16.1', '640.08252', '0.9144036', '2.54001', '36', '2 3/4', '1', '30',
            '2.75']).replace('.', separator);
    else if (roll < 0.93)
        text = '';
    else if (roll < 0.97)
        text = random.pick(['2 x', '1/0', '0/0', '1e4000', '3/']);
    else
        text = decimal(random, separator, 10, 1);
    return { unit, text };
}

function main() {
    const dir = path.resolve(process.argv[2]);
    const convert = process.argv[3];
    const wanted = Number(process.argv[4] || 100000);
    return loadEntry(dir).then((engine) => {
        const random = generator(33);
        const failures = [];
        let lines = 0;
        let runs = 0;
        const tally = { bought: 0, errors: 0, refused: 0, priced: 0, minimum: 0 };
        while (lines < wanted) {
            const separator = random.next() < 0.5 ? '.' : ',';
            const stepIndex = random.below(STEPS.length);
            const minimum = minimumFor(random, stepIndex, separator);
            const price = priceFor(random, separator);
            const digits = random.next() < 0.3 ? null : random.below(4);
            const count = Math.min(wanted - lines, 200 + random.below(600));
            const lengths = Array.from({ length: count }, () => lengthFor(random, separator));

            // A step is written as a length is, with the separator.
            const args = ['--json', '--separator', separator, '--sold-by',
                random.pick(STEPS[stepIndex]).replace('.', separator)];
            if (minimum)
                args.push('--minimum', `${minimum.text} ${UNIT_WORDS[minimum.unit]}`);
            if (price !== null)
                args.push('--price', price);
            if (digits !== null)
                args.push('--price-digits', String(digits));
            const input = lengths.map(({ unit, text }) => `${text} ${UNIT_WORDS[unit]}\n`).join('');
            const run = spawnSync(convert, args,
                { input, env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 28 });
            ++runs;
            const stdout = run.stdout.toString('utf8');
            const stderr = run.stderr.toString('utf8');
            const say = (text) => {
                if (failures.length < 20)
                    failures.push(`${args.join(' ')}: ${text}`);
            };

            if (run.status === 2) {
                // A setting the command line refuses: the entry refuses the same field, on any
                // length.
                const answer = engine.buy('Yards', '1', separator, stepIndex, minimum?.text ?? '',
                    minimum?.unit ?? 'Yards', price ?? '', digits ?? 2);
                const field = (stderr.match(/^pellowind-convert: --(minimum|price)\b/) || [])[1];
                if (!answer.refused || answer.refused.field !== field)
                    say(`command line: ${stderr.trim()}; entry: ${JSON.stringify(answer)}`);
                // Its lines are compared in no other way, so they do not count.
                ++tally.refused;
                continue;
            }
            const objects =
                stdout.split('\n').filter((line) => line).map((line) => JSON.parse(line));
            if (objects.length !== count) {
                say(`${objects.length} objects for ${count} lines (exit ${run.status})`);
                lines += count;
                continue;
            }
            objects.forEach((object, i) => {
                const { unit, text } = lengths[i];
                const answer = engine.buy(unit, text, separator, stepIndex, minimum?.text ?? '',
                    minimum?.unit ?? 'Yards', price ?? '', digits ?? 2);
                let expected;
                if (object.error !== undefined) {
                    expected = { error: { className: object.class, message: object.error } };
                    ++tally.errors;
                } else {
                    const { length, steps, step, cost } = object.buy;
                    expected = { buy: { length, steps: String(steps), step, cost: cost ?? '' } };
                    ++tally.bought;
                    tally.priced += cost !== undefined;
                    tally.minimum += minimum !== null;
                }
                // The command line's JSON carries an error's class and message; the entry's answer
                // also says its cause and hint, which this comparison leaves to the page's tests.
                const compared = answer.error === undefined ? answer
                    : { error: { className: answer.error.className, message: answer.error.message } };
                if (JSON.stringify(compared) !== JSON.stringify(expected)) {
                    say(`line ${i + 1} "${text} ${UNIT_WORDS[unit]}": command line `
                        + `${JSON.stringify(expected)}, entry ${JSON.stringify(answer)}`);
                }
            });
            lines += count;
        }
        failures.forEach((failure) => console.log(failure));
        console.log(`${lines} lines in ${runs} runs: ${tally.bought} bought `
            + `(${tally.priced} priced, ${tally.minimum} with a minimum), ${tally.errors} errors, `
            + `${tally.refused} runs with a setting refused: `
            + `${failures.length ? 'DIFFERENT' : 'the same texts'}`);
        process.exitCode = failures.length ? 1 : 0;
    });
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 1;
});
