// Served as a static host serves it, no path climbing out of it; installable; offline once opened,
// at each of its addresses, every response then from the service worker.
import assert from 'node:assert/strict';
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { boxesChangedFrom, chromiumOptions, climbingPaths, controlledPage, launch, rawGet, serve, siteCopy,
    siteDir, typeInto, versioned, watchPolicy } from './support.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

test('each file is sent precompressed with its type', async () => {
    const site = await serve();
    try {
        const rows = [
            { path: '', accept: 'gzip, deflate, br', encoding: 'br', type: 'text/html; charset=utf-8' },
            { path: await versioned('engine/pellowind-engine.wasm'), accept: 'gzip, br', encoding: 'br', type: 'application/wasm' },
            { path: await versioned('style.css'), accept: 'gzip', encoding: 'gzip', type: 'text/css; charset=utf-8' },
            { path: await versioned('main.js'), accept: '', encoding: null, type: 'text/javascript; charset=utf-8' },
            { path: 'sw.js', accept: 'gzip', encoding: 'gzip', type: 'text/javascript; charset=utf-8' },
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
    const page = await controlledPage(browser, site.url);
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
    const page = await controlledPage(browser, site.url);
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
