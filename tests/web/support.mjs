// What the page's browser tests share: the built site served as a static host serves it, Debian's
// Chromium driven through Playwright, and reading the boxes as a person sees them.
import { cp, mkdtemp } from 'node:fs/promises';
import { createServer, request as forward } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/lib/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const projectRoot = resolve(here, '../..');
export const siteDir = process.env.PELLOWIND_SITE || join(projectRoot, 'build-web/site');
export const screenshotDir = process.env.PELLOWIND_SCREENSHOTS || join(projectRoot, 'build-web/screenshots');

export const entryBoxes = ['FromYards', 'FromInches', 'FromMetres', 'FromCentimetres'];
export const roundedBoxes = ['RoundedYards', 'RoundedInches', 'RoundedMetres', 'Roundedcm'];
export const allBoxes = [...entryBoxes, ...roundedBoxes];

// Serves `dir` on a free port of this machine; `stop()` also ends open connections, as a server
// that has been switched off.
export async function serve(dir = siteDir) {
    const server = await startServer(dir, 0);
    return {
        url: `http://localhost:${server.address().port}/`,
        stop: () => new Promise((done) => {
            server.closeAllConnections();
            server.close(done);
        }),
    };
}

// The site behind a proxy that holds back every answer whose path ends in `suffix` until
// `release()` is called: a slow network for one file, wherever in the browser it is fetched from.
export async function serveHolding(suffix) {
    const site = await serve();
    const origin = new URL(site.url);
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const proxy = createServer(async (request, response) => {
        if (request.url.endsWith(suffix))
            await held;
        const upstream = forward({ host: '127.0.0.1', port: origin.port, path: request.url,
            method: request.method, headers: request.headers }, (answer) => {
            response.writeHead(answer.statusCode, answer.headers);
            answer.pipe(response);
        });
        // A request still under way when the test stops the proxy is cut, as a network would cut
        // it; that is no failure of the page.
        upstream.on('error', () => response.destroy());
        request.pipe(upstream);
    });
    await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://localhost:${proxy.address().port}/`,
        release,
        stop: async () => {
            release();
            proxy.closeAllConnections();
            await new Promise((resolve) => proxy.close(resolve));
            await site.stop();
        },
    };
}

// A copy of the site that a test may change, as a new build would.
export async function siteCopy() {
    const dir = await mkdtemp(join(tmpdir(), 'pellowind-site-'));
    await cp(siteDir, dir, { recursive: true });
    return dir;
}

export function launch() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        args: ['--headless=new', '--no-sandbox'],
    });
}

// The site served and Chromium started for the tests of one file: `shared.site`, `shared.browser`.
export function sharedSiteAndBrowser() {
    const shared = {};
    before(async () => {
        shared.site = await serve();
        shared.browser = await launch();
    });
    after(async () => {
        await shared.browser?.close();
        await shared.site?.stop();
    });
    return shared;
}

// A page at `url` with the engine loaded, the status line cleared; `prepare(page)` runs before it
// is opened (init scripts, listeners).
export async function openPage(browser, url, options = {}, prepare = async () => {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.errors = errors;
    await prepare(page);
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    return page;
}

export async function readBoxes(page) {
    return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), allBoxes);
}

// Types `text` into an entry box as a person does: a click into it, then key by key.
export async function typeInto(page, id, text) {
    await page.click(`#${id}`);
    await page.keyboard.type(text);
}

export const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Waits until the boxes differ from `before` (the engine answers from its worker).
export async function boxesChangedFrom(page, before) {
    await page.waitForFunction((args) => args.ids.some((id, i) =>
        document.getElementById(id).value !== args.before[i]), { ids: allBoxes, before });
    return readBoxes(page);
}

// axe-core's findings on the page as it is, as "rule: target" lines.
export async function axeViolations(page) {
    await page.addScriptTag({ path: join(here, 'node_modules/axe-core/axe.min.js') });
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
    return violations.flatMap((v) => v.nodes.map((node) => `${v.id}: ${node.target.join(' ')}`));
}

// A phone: its screen size, touch, a phone's viewport rules; `size` may be the height left with
// the on-screen keyboard up.
export function phoneOptions(size, options = {}) {
    return { viewport: size, isMobile: true, hasTouch: true, deviceScaleFactor: 3, ...options };
}

// A finger's tap at the middle of the element `selector` picks.
export async function tap(page, selector) {
    const bounds = await page.locator(selector).boundingBox();
    await page.touchscreen.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Of the elements `ids`, those a person could not see whole: outside the viewport, or with
// something else (a key row, a notice) at their middle.
export function hiddenFromView(page, ids) {
    return page.evaluate((list) => list.filter((id) => {
        const element = document.getElementById(id);
        const rect = element.getBoundingClientRect();
        const view = window.visualViewport ?? { width: innerWidth, height: innerHeight };
        if (rect.width === 0 || rect.left < 0 || rect.top < 0 || rect.right > view.width
            || rect.bottom > view.height)
            return true;
        const atMiddle = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
        return !(atMiddle === element || element.contains(atMiddle));
    }), ids);
}

// Waits until the box `id` shows `text`.
export async function boxShows(page, id, text) {
    await page.waitForFunction(([box, wanted]) => document.getElementById(box).value === wanted, [id, text]);
}
