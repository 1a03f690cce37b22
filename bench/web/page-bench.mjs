// The converter page's benchmark (figures, not a test): Lighthouse's scores five times with their
// medians, the bytes of the first screen and of what the service worker caches (gzip, as served),
// and the time from Enter to the eight texts in the page at four times slower CPU.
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

// Enter in an entry box, then the time until the form has written the eight texts, measured in the
// page from the key event's timeStamp; and whether that was before the next frame.
async function keyToTexts(browser, url) {
    const inputs = [['FromYards', '2 3/4'], ['FromInches', '1½'], ['FromMetres', '12.5'], ['FromCentimetres', '3/8']];
    const loads = 10;
    const perLoad = 8;
    const first = [];
    const all = [];
    let late = 0;
    for (let load = 0; load < loads; load++) {
        const context = await browser.newContext({ serviceWorkers: 'block' });
        const page = await context.newPage();
        const session = await context.newCDPSession(page);
        await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        await page.goto(url);
        await page.locator('#status').waitFor({ state: 'hidden' });
        await page.evaluate(() => {
            window.keyTimes = [];
            let pending = null;
            document.addEventListener('keydown', (event) => {
                if (event.key !== 'Enter')
                    return;
                pending = { start: event.timeStamp, frameDrawn: false };
                const mine = pending;
                requestAnimationFrame(() => { mine.frameDrawn = true; });
            }, true);
            document.getElementById('Form1').addEventListener('calculated', () => {
                window.keyTimes.push({ time: performance.now() - pending.start, late: pending.frameDrawn });
            });
        });
        for (let key = 0; key < perLoad; key++) {
            const [box, text] = inputs[(load + key) % inputs.length];
            await page.click(`#${box}`, { clickCount: 3 });
            await page.keyboard.type(text);
            await page.keyboard.press('Enter');
            await page.waitForFunction((count) => window.keyTimes.length === count, key + 1);
        }
        const times = await page.evaluate(() => window.keyTimes);
        first.push(times[0].time);
        for (const t of times) {
            all.push(t.time);
            late += t.late ? 1 : 0;
        }
        await context.close();
    }
    const line = (name, values) => `${name}: median ${median(values).toFixed(1)} ms, worst ${Math.max(...values).toFixed(1)} ms over ${values.length}`;
    console.log(`Enter to texts at CPU throttling 4, ${line('first key after load', first)}`);
    console.log(`Enter to texts at CPU throttling 4, ${line('every key', all)}; after the next frame: ${late} of ${all.length}`);
}

const server = await startServer(siteDir, 0);
const url = `http://localhost:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromePath, args: ['--headless=new', '--no-sandbox'] });
try {
    await sizes(browser, url);
    await keyToTexts(browser, url);
    await lighthouse(url);
} finally {
    await browser.close();
    server.close();
}
