// What the page's browser tests share: the built site served as a static host serves it, Debian's
// Chromium driven through Playwright, and reading the boxes as a person sees them.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { createServer, request as forward } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, afterEach, before } from 'node:test';
import { chromium } from 'playwright-core';
import { startNginx } from '../../scripts/lib/nginx-server.mjs';
import { startServer } from '../../scripts/lib/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const projectRoot = resolve(here, '../..');
export const siteDir = process.env.PELLOWIND_SITE || join(projectRoot, 'build-web/site');
export const screenshotDir = process.env.PELLOWIND_SCREENSHOTS || join(projectRoot, 'build-web/screenshots');

// The boxes and units by the names the site's build wrote from the engine's, as the page has them.
export const { ENTRY_BOXES: entryBoxes, ROUNDED_BOXES: roundedBoxes, UNITS: units } =
    await import(pathToFileURL(join(siteDir, await versioned('engine/box-names.js'))).href);
export const allBoxes = [...entryBoxes, ...roundedBoxes];

// Every breach of the page's policy, from any page or worker of any test: the page's own reports
// (watchPolicy) and the browsers' reports to the server. Each test ends with none; a test that
// breaks the policy on purpose takes its own out (takeViolations).
const violations = [];
export const takeViolations = () => violations.splice(0);
afterEach(() => {
    assert.deepEqual(takeViolations(), [], 'the page broke its Content-Security-Policy');
});

// Reports each breach of the policy in `context`'s pages, as the page sees it, and what the
// console says of one (a worker's too).
export async function watchPolicy(context) {
    await context.exposeBinding('reportPolicyViolation', (source, text) => violations.push(text));
    await context.addInitScript(() => {
        document.addEventListener('securitypolicyviolation', (event) => {
            window.reportPolicyViolation(`${event.effectiveDirective} blocked ${event.blockedURI} in ` +
                `${event.documentURI} ${event.sourceFile}:${event.lineNumber}`);
        });
    });
    context.on('console', (message) => {
        if (/Content.Security.Policy/i.test(message.text()))
            violations.push(message.text());
    });
    return context;
}

// The server the suite runs against: the project's own static server unless PELLOWIND_SERVER
// says nginx (Debian's, with the shipped configuration), and the host's folder the site is in:
// PELLOWIND_BASE, / unless told.
export const serverKind = process.env.PELLOWIND_SERVER || 'static';
export const siteBase = process.env.PELLOWIND_BASE || '/';

// Serves `dir` on a free port of this machine, with the site at the host's folder `base`;
// `stop()` also ends open connections, as a server that has been switched off.
export async function serve(dir = siteDir, { base = siteBase } = {}) {
    if (serverKind === 'nginx')
        return startNginx(dir, 0, { base });
    const server = await startServer(dir, 0, { base, onViolation: (text) => violations.push(text) });
    return {
        url: `http://localhost:${server.address().port}${base}`,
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
        url: `http://localhost:${proxy.address().port}${origin.pathname}`,
        release,
        stop: async () => {
            release();
            proxy.closeAllConnections();
            await new Promise((resolve) => proxy.close(resolve));
            await site.stop();
        },
    };
}

// A GET of `path` (from the host's root) exactly as written, as { status, body }: node's
// http.request sends it as given, where fetch's URL parser would take out every ../ and %2e%2e/
// before sending.
export function rawGet(url, path) {
    const { port } = new URL(url);
    return new Promise((resolveAnswer, reject) => {
        const request = forward({ host: '127.0.0.1', port, path }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolveAnswer({ status: response.statusCode,
                body: Buffer.concat(chunks).toString('latin1') }));
        });
        request.on('error', reject);
        request.end();
    });
}

// Paths from the site's folder `base` that climb to `file`, in the folder above the site, and to
// /etc/passwd, written each way a host may meet them.
export function climbingPaths(file, base = '/') {
    const up = ['../', '%2e%2e/', '..%2f', '%2E%2E/', '.%2e/', '%2e./', '..%5c'];
    return up.flatMap((step) => [`${base}${step}${file}`, `${base}engine/${step}${step}${file}`,
        `${base}${step.repeat(12)}etc/passwd`]);
}

// The version of the site in `dir` (its service worker names it), and where a file of the page
// lies in it: every file the page loads is under v/VERSION/.
export async function siteVersion(dir = siteDir) {
    return /const VERSION = '([0-9a-f]+)'/.exec(await readFile(join(dir, 'sw.js'), 'utf8'))[1];
}
export async function versioned(path, dir = siteDir) {
    return `v/${await siteVersion(dir)}/${path}`;
}

// A new version of the site, built as scripts/web builds it (the engine from the same build) from
// the tree's web/ with one change: `edit(index.html's text)`. Resolves to its folder.
export async function buildSiteWith(edit) {
    const web = await mkdtemp(join(tmpdir(), 'pellowind-web-'));
    await cp(join(projectRoot, 'web'), web, { recursive: true });
    const page = join(web, 'index.html');
    await writeFile(page, edit(await readFile(page, 'utf8')));
    const out = await mkdtemp(join(tmpdir(), 'pellowind-site-'));
    await new Promise((resolveBuild, reject) => {
        const script = 'set -euo pipefail; source scripts/lib/common.sh; source scripts/lib/web-site.sh; '
            + 'assemble_site "$1" "$2"';
        execFile('bash', ['-c', script, 'bash', dirname(siteDir), out],
            { cwd: projectRoot, env: { ...process.env, PELLOWIND_WEB_SOURCE: web } },
        (error, stdout, stderr) => (error ? reject(new Error(`${error.message}\n${stderr}`)) : resolveBuild()));
    });
    await rm(web, { recursive: true, force: true });
    return out;
}

// Deploys the site in `from` into `dir`, as a host's folder is replaced: the old files gone.
export async function deploy(from, dir) {
    for (const entry of await readdir(dir))
        await rm(join(dir, entry), { recursive: true, force: true });
    await cp(from, dir, { recursive: true });
}

// A copy of the site that a test may change, as a new build would.
export async function siteCopy() {
    const dir = await mkdtemp(join(tmpdir(), 'pellowind-site-'));
    await cp(siteDir, dir, { recursive: true });
    return dir;
}

export const chromiumOptions = {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless=new', '--no-sandbox'],
};

// Chromium, every context of it watched for breaches of the policy.
export async function launch() {
    const browser = await chromium.launch(chromiumOptions);
    const newContext = browser.newContext.bind(browser);
    browser.newContext = async (options) => watchPolicy(await newContext(options));
    return browser;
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
    // Evaluated, not added as a script: the page's policy rightly refuses an inline script.
    await page.evaluate(await readFile(join(here, 'node_modules/axe-core/axe.min.js'), 'utf8'));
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
// something else (a key row, a notice) over their middle or any of their corners.
export function hiddenFromView(page, ids) {
    return page.evaluate((list) => list.filter((id) => {
        const element = document.getElementById(id);
        const rect = element.getBoundingClientRect();
        const view = window.visualViewport ?? { width: innerWidth, height: innerHeight };
        if (rect.width === 0 || rect.left < 0 || rect.top < 0 || rect.right > view.width
            || rect.bottom > view.height)
            return true;
        // Inside the rounded corners; an entry box's own button (the × in it) belongs to it.
        const inset = 4;
        const own = element.closest('.entry') ?? element;
        const points = [[rect.left + rect.width / 2, rect.top + rect.height / 2],
            [rect.left + inset, rect.top + inset], [rect.right - inset, rect.top + inset],
            [rect.left + inset, rect.bottom - inset], [rect.right - inset, rect.bottom - inset]];
        return points.some(([x, y]) => {
            const found = document.elementFromPoint(x, y);
            return !own.contains(found);
        });
    }), ids);
}

// Waits until the box `id` shows `text`.
export async function boxShows(page, id, text) {
    await page.waitForFunction(([box, wanted]) => document.getElementById(box).value === wanted, [id, text]);
}

// The page once its service worker controls it and has cached the site.
export async function controlledPage(browser, url, options = {}) {
    const page = await openPage(browser, url, options);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    return page;
}
