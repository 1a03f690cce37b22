// One conversion with its eight texts through the page's entry, as engine-calls.js makes it (the
// marshalling of the texts included), over BM_Calculate's typed lengths, in the metres box as there.
// Prints one line per length: its name, the median time of one call over five runs, in ns.
//   node --no-experimental-fetch bench/entry-bench.mjs BUILD_WEB_DIR
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// bench/calculate_bench.h's typedLengths, with the vulgar half as the page would give it.
const typedLengths = [
    ['decimal', '2.5146099'],
    ['whole number', '36'],
    ['fraction', '3/8'],
    ['mixed number', '2 3/4'],
    ['vulgar fraction', '1\u00BD'],
    ['exponent', '1.5e-3'],
    ['empty', ''],
];

function timeCalls(engine, text, seconds) {
    let calls = 0;
    let sink = 0;
    const start = process.hrtime.bigint();
    const end = start + BigInt(Math.round(seconds * 1e9));
    let now = start;
    while (now < end) {
        for (let i = 0; i < 1000; ++i) {
            const answer = engine.convert('Metres', text, '.');
            sink += answer.texts ? answer.texts.FromYards.length : 1;
        }
        calls += 1000;
        now = process.hrtime.bigint();
    }
    if (sink < 0)
        console.log(sink);
    return Number(now - start) / calls;
}

async function main() {
    const dir = path.resolve(process.argv[2] || '.');
    const { instantiateEngine } =
        await import(pathToFileURL(path.join(dir, 'web-engine', 'engine-calls.js')).href);
    const { default: createPellowindEngine } =
        await import(pathToFileURL(path.join(dir, 'pellowind-engine.js')).href);
    const compiled = await WebAssembly.compile(await readFile(path.join(dir, 'pellowind-engine.wasm')));
    const engine = await instantiateEngine(createPellowindEngine, compiled);
    const check = engine.convert('Metres', '2.5146099', '.');
    if (!check.texts || check.texts.FromYards !== '2.75')
        throw new Error(`the entry answered ${JSON.stringify(check)}`);
    for (const [name, text] of typedLengths) {
        timeCalls(engine, text, 0.2);
        const runs = [];
        for (let run = 0; run < 5; ++run)
            runs.push(timeCalls(engine, text, 0.3));
        runs.sort((a, b) => a - b);
        console.log(`${name}\t${runs[2].toFixed(0)}`);
    }
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
