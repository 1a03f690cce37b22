// Served as a static host serves it; installable; offline once opened, every response then from
// the service worker; a new version offered, and taken whole, replacing the old cache.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { boxesChangedFrom, chromiumOptions, climbingPaths, launch, openPage, rawGet, serve, siteCopy,
    siteDir, typeInto, watchPolicy } from './support.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

// The page once its service worker controls it and has cached the site.
async function controlledPage(url) {
    const page = await openPage(browser, url);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    return page;
}

test('each file is sent precompressed with its type', async () => {
    const site = await serve();
    try {
        const rows = [
            { path: '', accept: 'gzip, deflate, br', encoding: 'br', type: 'text/html; charset=utf-8' },
            { path: 'engine/pellowind-engine.wasm', accept: 'gzip, br', encoding: 'br', type: 'application/wasm' },
            { path: 'style.css', accept: 'gzip', encoding: 'gzip', type: 'text/css; charset=utf-8' },
            { path: 'main.js', accept: '', encoding: null, type: 'text/javascript; charset=utf-8' },
            { path: 'manifest.webmanifest', accept: 'br', encoding: 'br', type: 'application/manifest+json' },
            { path: 'icons/pellowind-512.png', accept: 'br', encoding: null, type: 'image/png' },
        ];
        for (const row of rows) {
            // Node's fetch would decode the body itself; the raw headers are what a browser sees.
            const response = await fetch(site.url.replace('localhost', '127.0.0.1') + row.path,
                { headers: { 'Accept-Encoding': row.accept } });
            assert.equal(response.status, 200, row.path);
            assert.equal(response.headers.get('content-encoding'), row.encoding, row.path);
            assert.equal(response.headers.get('content-type'), row.type, row.path);
        }
    } finally {
        await site.stop();
    }
});

test('no path climbs out of the site', async () => {
    // Inside a folder of its own, so that a climb of one level would find a file to give.
    const dir = await mkdtemp(join(tmpdir(), 'pellowind-host-'));
    await writeFile(join(dir, 'outside.txt'), 'outside the site\n');
    await cp(siteDir, join(dir, 'site'), { recursive: true });
    const site = await serve(join(dir, 'site'));
    try {
        const base = new URL(site.url).pathname;
        assert.equal((await rawGet(site.url, `${base}index.html`)).status, 200);
        for (const path of climbingPaths('outside.txt', base)) {
            const { status, body } = await rawGet(site.url, path);
            assert.ok(status >= 400 && status < 500, `${path}: ${status}`);
            assert.doesNotMatch(body, /outside the site|root:/, path);
        }
    } finally {
        await site.stop();
        await rm(dir, { recursive: true, force: true });
    }
});

test('Chromium finds the page installable', async () => {
    // In a profile of its own: Chromium installs nothing from an incognito context.
    const site = await serve();
    const context = await watchPolicy(await chromium.launchPersistentContext(
        await mkdtemp(join(tmpdir(), 'pellowind-profile-')), chromiumOptions));
    try {
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(site.url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const session = await context.newCDPSession(page);
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
    } finally {
        await context.close();
        await site.stop();
    }
});

test('with the server stopped, a reload converts and shows help, every response from the service worker', async () => {
    const site = await serve(await siteCopy());
    const page = await controlledPage(site.url);
    await site.stop();
    const responses = [];
    page.context().on('response', (response) => responses.push(response));
    await page.reload();
    await page.locator('#status').waitFor({ state: 'hidden' });
    await typeInto(page, 'FromYards', '2 3/4');
    await page.keyboard.press('Enter');
    assert.equal((await boxesChangedFrom(page, ['2 3/4', '', '', '', '', '', '', '']))[1], '99');
    await page.click('#HelpBtn');
    await page.locator('#help h2').first().waitFor();
    assert.doesNotMatch(await page.locator('#help').innerText(), /could not be loaded/);
    assert.ok(responses.length > 0);
    assert.deepEqual(responses.filter((response) => !response.fromServiceWorker()).map((response) => response.url()), []);
    await page.context().close();
});

test('offline, the page opens at each of its addresses', async () => {
    const site = await serve(await siteCopy());
    const page = await controlledPage(site.url);
    await site.stop();
    const addresses = [
        { path: '', help: false },
        { path: 'index.html', help: false },
        { path: '?help=1000', help: true },
        { path: 'index.html?help=1000', help: true },
        { path: '?help=contents', help: true },
    ];
    for (const row of addresses) {
        const response = await page.goto(site.url + row.path);
        assert.equal(response.status(), 200, row.path);
        assert.ok(response.fromServiceWorker(), row.path);
        await page.locator('#status').waitFor({ state: 'hidden' });
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        assert.equal((await boxesChangedFrom(page, ['2 3/4', '', '', '', '', '', '', '']))[1], '99', row.path);
        if (row.help) {
            await page.locator('#help h2').first().waitFor();
            assert.doesNotMatch(await page.locator('#help').innerText(), /could not be loaded/, row.path);
        }
    }
    await page.context().close();
});

test('a new version is offered once cached, and taken whole, dropping the old cache', async () => {
    const dir = await siteCopy();
    const site = await serve(dir);
    try {
        const page = await controlledPage(site.url);
        const oldCaches = await page.evaluate(() => caches.keys());
        // What a new build does: a changed file, and the worker's version with it.
        const change = async (file, edit) => {
            const path = join(dir, file);
            await writeFile(path, edit(await readFile(path, 'utf8')));
            for (const suffix of ['.gz', '.br'])
                await rm(path + suffix, { force: true });
        };
        await change('style.css', (text) => `${text}\n/* new version */\n`);
        await change('sw.js', (text) => text.replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));

        await page.reload();
        await page.locator('#update').waitFor();
        const styleNow = () => page.evaluate(async () => (await fetch('style.css')).text());
        assert.doesNotMatch(await styleNow(), /new version/);
        await Promise.all([page.waitForEvent('load'), page.click('#UpdateBtn')]);
        await page.locator('#status').waitFor({ state: 'hidden' });
        assert.match(await styleNow(), /new version/);
        assert.deepEqual(await page.evaluate(() => caches.keys()), ['pellowind-next']);
        assert.equal(oldCaches.length, 1);
        assert.notEqual(oldCaches[0], 'pellowind-next');
        await page.context().close();
    } finally {
        await site.stop();
    }
});
