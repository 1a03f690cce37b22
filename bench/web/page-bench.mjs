// The converter page's benchmark (figures, not a test): Lighthouse's scores five times with their
// medians, the bytes of the first screen and of what the service worker caches (gzip, as served),
// the time from Enter to the eight texts in the page at four times slower CPU, and the time the
// page's own thread takes for growing entries.
//   node page-bench.mjs SITE_DIR [LIGHTHOUSE_RUNS]
import { execFile } from 'node:child_process';
import { readFile, stat } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/lib/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const siteDir = resolve(process.argv[2] || join(here, '../../build-web/site'));
const lighthouseRuns = Number(process.argv[3] || 5);
const chromePath = process.env.CHROME_PATH || '/usr/bin/chromium';

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// A file's size as served: its gzip copy where it has one, else itself.
async function servedSize(relative) {
    const file = join(siteDir, relative === './' ? 'index.html' : relative);
    try {
        return (await stat(`${file}.gz`)).size;
    } catch {
        return (await stat(file)).size;
    }
}

async function lighthouse(url) {
    const bin = join(here, 'node_modules/.bin/lighthouse');
    const scores = { performance: [], accessibility: [], 'best-practices': [] };
    for (let run = 1; run <= lighthouseRuns; run++) {
        const { stdout } = await promisify(execFile)(bin, [url, '--output=json', '--quiet',
            '--only-categories=performance,accessibility,best-practices',
            '--chrome-flags=--headless=new --no-sandbox'], { env: { ...process.env, CHROME_PATH: chromePath }, maxBuffer: 64 << 20 });
        const report = JSON.parse(stdout);
        const line = Object.keys(scores).map((category) => {
            const score = Math.round(report.categories[category].score * 100);
            scores[category].push(score);
            return `${category} ${score}`;
        });
        const failed = Object.values(report.audits)
            .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary')
            .map((audit) => audit.id);
        console.log(`lighthouse run ${run}: ${line.join(', ')}${failed.length ? ` (failed: ${failed.join(' ')})` : ''}`);
    }
    console.log(`lighthouse medians: ${Object.entries(scores).map(([k, v]) => `${k} ${median(v)}`).join(', ')}`);
}

// What the page fetches until the engine has answered once, against what the service worker caches.
async function sizes(browser, url) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    const fetched = new Set();
    context.on('request', (request) => fetched.add(new URL(request.url()).pathname.slice(1) || './'));
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    await context.close();
    let firstScreen = 0;
    for (const file of fetched)
        firstScreen += await servedSize(file);
    console.log(`first screen: ${kb(firstScreen)} gzipped in ${fetched.size} files (${[...fetched].sort().join(' ')})`);

    const worker = await readFile(join(siteDir, 'sw.js'), 'utf8');
    const cached = JSON.parse(worker.match(/const FILES = (\[[^\]]*\])/)[1].replaceAll("'", '"'));
    let all = 0;
    for (const file of cached)
        all += await servedSize(file);
    console.log(`service worker cache: ${kb(all)} gzipped in ${cached.length} files`);
}

// A page at `url` at four times slower CPU, the service worker kept out (each load fetches
// afresh), the engine loaded.
async function throttledPage(browser, url) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    return { context, page };
}

const boxIds = ['FromYards', 'FromInches', 'FromMetres', 'FromCentimetres', 'RoundedYards',
    'RoundedInches', 'RoundedMetres', 'Roundedcm'];
const unitOf = { FromYards: 'Yards', FromInches: 'Inches', FromMetres: 'Metres', FromCentimetres: 'Centimetres' };

// Enter in an entry box, then the time from the key event's timeStamp until the form has written
// the eight texts; and whether they were in the page before the next frame: the boxes as the next
// requestAnimationFrame callback (the frame after the key) finds them must be the engine's texts
// for the entry, as a worker of the page's own engine gives them afterwards.
async function keyToTexts(browser, url) {
    const inputs = [['FromYards', '2 3/4'], ['FromInches', '1½'], ['FromMetres', '12.5'], ['FromCentimetres', '3/8']];
    const loads = 10;
    const perLoad = 8;
    const first = [];
    const all = [];
    let late = 0;
    for (let load = 0; load < loads; load++) {
        const { context, page } = await throttledPage(browser, url);
        await page.evaluate((ids) => {
            window.keys = [];
            document.addEventListener('keydown', (event) => {
                if (event.key !== 'Enter')
                    return;
                const key = { start: event.timeStamp, end: null, frame: null, inFrame: null };
                window.keys.push(key);
                requestAnimationFrame(() => {
                    key.frame = performance.now();
                    key.inFrame = ids.map((id) => document.getElementById(id).value);
                });
            }, true);
            // The page converts as the user types too: only the first conversion after the Enter
            // is the Enter's.
            document.getElementById('Form1').addEventListener('calculated', () => {
                const key = window.keys.at(-1);
                if (key && key.end === null)
                    key.end = performance.now();
            });
        }, boxIds);
        const asked = [];
        for (let key = 0; key < perLoad; key++) {
            const [box, text] = inputs[(load + key) % inputs.length];
            asked.push([box, text]);
            await page.click(`#${box}`, { clickCount: 3 });
            await page.keyboard.type(text);
            await page.keyboard.press('Enter');
            await page.waitForFunction((count) => window.keys.length === count
                && window.keys.at(-1).end !== null && window.keys.at(-1).frame !== null, key + 1);
        }
        const keys = await page.evaluate(() => window.keys);
        const expected = await page.evaluate(async ({ asked, ids, unitOf }) => {
            const { startEngine } = await import(new URL('engine/engine-client.js', document.querySelector('script[type="module"]').src).href);
            const engine = await startEngine(new URL('engine/', document.querySelector('script[type="module"]').src).href);
            return Promise.all(asked.map(async ([box, text]) => {
                const { texts } = await engine.convert(unitOf[box], text, '.');
                return ids.map((id) => (id === box ? text : texts[id]));
            }));
        }, { asked, ids: boxIds, unitOf });
        keys.forEach((key, i) => {
            const inTime = key.end <= key.frame && JSON.stringify(key.inFrame) === JSON.stringify(expected[i]);
            late += inTime ? 0 : 1;
            all.push(key.end - key.start);
        });
        first.push(keys[0].end - keys[0].start);
        await context.close();
    }
    const line = (name, values) => `${name}: median ${median(values).toFixed(1)} ms, worst ${Math.max(...values).toFixed(1)} ms over ${values.length}`;
    console.log(`Enter to texts at CPU throttling 4, ${line('first key after load', first)}`);
    console.log(`Enter to texts at CPU throttling 4, ${line('every key', all)}; after the next frame: ${late} of ${all.length}`);
}

// How long the page's own thread takes to convert growing entries at four times slower CPU, for
// the limit above which the page sends an entry to its worker (engine-link.js's atOnceLimit):
// long decimals, and the slowest kind found, digits that end just past a length the engine holds
// exactly, which the engine must read to the last digit. Median and worst of five calls, after a
// first that compiles what they run (the page runs such an entry while it loads, engine-link.js).
async function atOnceTimes(browser, url) {
    const { context, page } = await throttledPage(browser, url);
    const { limit, rows } = await page.evaluate(async () => {
        const { atOnceLimit } = await import(new URL('engine-link.js', document.querySelector('script[type="module"]').src).href);
        const { startPageEngine } = await import(new URL('engine/engine-client.js', document.querySelector('script[type="module"]').src).href);
        const engine = await startPageEngine(new URL('engine/', document.querySelector('script[type="module"]').src).href);
        let seed = 1;
        const digit = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return String(seed % 10); };
        const shapes = {
            'decimal': (n) => `1.${Array.from({ length: n - 2 }, digit).join('')}`,
            'just past 0.5': (n) => `0.5${'0'.repeat(n - 4)}1`,
        };
        const lengths = [...new Set([250, 500, 1000, 2000, atOnceLimit, 4000, 8000])].sort((a, b) => a - b);
        const found = [];
        for (const [name, make] of Object.entries(shapes)) {
            for (const length of lengths) {
                const text = make(length);
                engine.convert('Metres', text, '.');
                const times = [];
                for (let i = 0; i < 5; i++) {
                    const start = performance.now();
                    engine.convert('Metres', text, '.');
                    times.push(performance.now() - start);
                }
                found.push({ name, length, times });
            }
        }
        return { limit: atOnceLimit, rows: found };
    });
    await context.close();
    for (const { name, length, times } of rows) {
        const mark = length === limit ? ' (the limit)' : length > limit ? ' (sent to the worker)' : '';
        console.log(`page thread at CPU throttling 4, ${name}, ${length} characters: median ${median(times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms${mark}`);
    }
}

const server = await startServer(siteDir, 0);
const url = `http://localhost:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromePath, args: ['--headless=new', '--no-sandbox'] });
try {
    await sizes(browser, url);
    await keyToTexts(browser, url);
    await atOnceTimes(browser, url);
    await lighthouse(url);
} finally {
    await browser.close();
    server.close();
}
