// A new version deployed while tabs are open: each tab runs one version only, the new one's files
// fetched whole, the old one's kept while a tab runs it; one tab takes it and every other follows
// (by itself while hidden and unchanged, else through the notice, whose Reload works and keeps the
// conversion); a tab left open looks for it when shown again and every hour; the notice covers no
// control and can be put off.
import assert from 'node:assert/strict';
import { mkdir, readFile, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
    buildSiteWith, deploy, launch, phoneOptions, readBoxes, screenshotDir, serve, siteCopy, siteDir, siteVersion,
    typeInto,
} from './support.mjs';

const newCaption = 'Pellowind, the new one';
let browser;
let newSite; // the site built again from the tree with one caption changed
let versions; // { old, new }
before(async () => {
    browser = await launch();
    newSite = await buildSiteWith((page) => page.replace('<h1>Pellowind</h1>', `<h1>${newCaption}</h1>`));
    versions = { old: await siteVersion(siteDir), new: await siteVersion(newSite) };
    assert.notEqual(versions.old, versions.new);
});
after(async () => {
    await browser?.close();
    await rm(newSite, { recursive: true, force: true });
});

// In every page of the contexts made here: the page can be told it is hidden or shown, as a
// switch of tabs or of apps does (headless Chromium keeps every tab visible).
async function withVisibility(context) {
    await context.addInitScript(() => {
        let hidden = false;
        Object.defineProperty(Document.prototype, 'visibilityState', { get: () => (hidden ? 'hidden' : 'visible') });
        Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden });
        window.showAsHidden = (value) => {
            hidden = value;
            document.dispatchEvent(new Event('visibilitychange'));
        };
    });
    return context;
}

// A tab of `context` at `url` once its service worker controls it, with every response the tab
// and its workers receive kept in `tab.responses` as { url, version, body, document }: the count
// of the tab's documents when it was asked for (a navigation's own request counts for the
// document it brings), so that each response is told by the document that asked for it.
async function openTab(context, url) {
    const page = await context.newPage();
    page.responses = [];
    page.documents = 0;
    page.on('framenavigated', (frame) => {
        if (frame === page.mainFrame())
            page.documents++;
    });
    page.on('request', (request) => {
        let ownDocument = false;
        try {
            ownDocument = request.isNavigationRequest() && request.frame() === page.mainFrame();
        } catch {
            // A worker's request has no frame.
        }
        request.document = page.documents + (ownDocument ? 1 : 0);
    });
    page.on('response', async (response) => {
        const entry = { url: response.url(), version: /\/v\/([0-9a-f]+)\//.exec(response.url())?.[1] ?? null,
            document: response.request().document };
        page.responses.push(entry);
        entry.body = await response.body().catch(() => null);
    });
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    return page;
}

const caption = (page) => page.textContent('h1');

// The documents a tab opens from now on run the new version.
const takesNewVersion = (page) => {
    page.newFrom = page.documents + 1;
};

// Every response `page`'s documents of `phase` received belongs to that version: its files under
// v/VERSION/ with the bytes that version's build has, the page itself pointing there.
async function assertAllOf(page, phase) {
    const version = versions[phase];
    const site = phase === 'old' ? siteDir : newSite;
    const seen = page.responses.filter((entry) =>
        (entry.document >= (page.newFrom ?? Infinity) ? 'new' : 'old') === phase);
    assert.ok(seen.length > 0);
    for (const { url, version: of, body } of seen) {
        const path = new URL(url).pathname.replace(/^.*?\/(v\/[0-9a-f]+\/)/, '$1');
        if (of) {
            assert.equal(of, version, url);
            if (body)
                assert.ok(body.equals(await readFile(join(site, path))), `${url}: not the bytes of its version`);
        } else if (body && /\/(index\.html)?(\?.*)?$/.test(new URL(url).pathname)) {
            assert.match(body.toString(), new RegExp(`v/${version}/main\\.js`), url);
        }
    }
}

test('two tabs: one takes the new version, the other follows through its notice, and neither mixes versions', async () => {
    const dir = await siteCopy();
    const site = await serve(dir);
    const context = await withVisibility(await browser.newContext({ viewport: { width: 1280, height: 800 } }));
    try {
        const first = await openTab(context, site.url);
        const second = await openTab(context, site.url);
        await typeInto(second, 'FromYards', '2 3/4');
        await second.waitForFunction(() => document.getElementById('Roundedcm').value === '251.5');

        await deploy(newSite, dir);
        // The first tab looks (a reload), is offered the new version, and takes it.
        await first.reload();
        await first.locator('#status').waitFor({ state: 'hidden' });
        await first.locator('#update').waitFor();
        assert.equal(await caption(first), 'Pellowind');
        takesNewVersion(first);
        await Promise.all([first.waitForEvent('load'), first.click('#UpdateBtn')]);
        await first.waitForFunction((text) => document.querySelector('h1').textContent === text, newCaption);
        await first.locator('#status').waitFor({ state: 'hidden' });
        await assertAllOf(first, 'old');
        await assertAllOf(first, 'new');

        // The second, shown and typed in, offers it; meanwhile it runs the old version whole: a long
        // entry goes to its worker, started only now, from the old version's files the host no
        // longer has.
        await second.locator('#update').waitFor();
        assert.equal(await caption(second), 'Pellowind');
        const longEntry = `${'0'.repeat(5000)}2.75`;
        await second.click('#FromYards', { clickCount: 3 });
        await second.keyboard.insertText(longEntry);
        await second.keyboard.press('Enter');
        await second.waitForFunction(() => document.getElementById('RoundedYards').value === '2 3/4'
            && document.getElementById('FromInches').value === '99');
        // The worker's own responses are told a moment after it has answered.
        const fromWorker = () => second.responses.some((entry) => entry.url.endsWith('/engine/engine-worker.js'));
        for (let tries = 0; tries < 100 && !fromWorker(); ++tries)
            await second.waitForTimeout(50);
        assert.ok(fromWorker(), 'the worker\'s own files are among the responses checked');
        await assertAllOf(second, 'old');
        takesNewVersion(second);
        await Promise.all([second.waitForEvent('load'), second.click('#UpdateBtn')]);
        await second.waitForFunction((text) => document.querySelector('h1').textContent === text, newCaption);
        await second.locator('#status').waitFor({ state: 'hidden' });
        await assertAllOf(second, 'new');
        // The Reload kept what was on screen, through the address.
        assert.equal((await readBoxes(second))[0], longEntry);
        await second.waitForFunction(() => document.getElementById('RoundedYards').value === '2 3/4');
        // No tab runs the old version any more: its cache is gone.
        await second.waitForFunction((old) => caches.keys().then((keys) => !keys.includes(`pellowind-${old}`)),
            versions.old);
    } finally {
        await context.close();
        await site.stop();
    }
});

// A hidden tab follows by itself when nothing was typed since its last conversion (a reload shows
// that again); with an unreadable text typed since, it asks through the notice.
const hiddenTabs = [
    { typed: '2 3/4', follows: true },
    { typed: '2 3/', follows: false },
];
for (const row of hiddenTabs) {
    test(`a hidden tab after "${row.typed}" ${row.follows ? 'follows by itself' : 'shows the notice'}`, async () => {
        const dir = await siteCopy();
        const site = await serve(dir);
        const context = await withVisibility(await browser.newContext());
        try {
            const first = await openTab(context, site.url);
            const hidden = await openTab(context, site.url);
            await typeInto(hidden, 'FromYards', row.typed);
            await hidden.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
            await hidden.evaluate(() => window.showAsHidden(true));
            await deploy(newSite, dir);
            await first.reload();
            await first.locator('#update').waitFor();
            await Promise.all([first.waitForEvent('load'), first.click('#UpdateBtn')]);
            await first.waitForFunction((text) => document.querySelector('h1').textContent === text, newCaption);
            if (row.follows) {
                await hidden.waitForFunction((text) => document.querySelector('h1')?.textContent === text, newCaption);
                await hidden.locator('#status').waitFor({ state: 'hidden' });
                assert.equal((await readBoxes(hidden))[0], row.typed);
            } else {
                await hidden.locator('#update').waitFor();
                assert.equal(await caption(hidden), 'Pellowind');
                assert.equal((await readBoxes(hidden))[0], row.typed);
            }
        } finally {
            await context.close();
            await site.stop();
        }
    });
}

// A tab of another profile, left open on the old version, hears of no other tab: it looks for
// the new version itself, when shown again or at its hourly look (the clock run forward here).
const leftOpen = [
    { name: 'when shown again', look: (page) => page.evaluate(() => window.showAsHidden(false)) },
    { name: 'at its hourly look', clock: true, look: (page) => page.clock.fastForward('01:00:05') },
];
for (const row of leftOpen) {
    test(`a tab left open in another profile is offered the new version ${row.name}`, async () => {
        const dir = await siteCopy();
        const site = await serve(dir);
        const context = await withVisibility(await browser.newContext());
        try {
            if (row.clock)
                await context.clock.install();
            const tab = await openTab(context, site.url);
            await tab.evaluate(() => window.showAsHidden(true));
            await deploy(newSite, dir);
            await row.look(tab);
            await tab.locator('#update').waitFor({ timeout: 60_000 });
            await assertAllOf(tab, 'old');
        } finally {
            await context.close();
            await site.stop();
        }
    });
}

// On a phone and on a desktop.
const screens = [
    { name: '360x640', options: phoneOptions({ width: 360, height: 640 }) },
    { name: '1280x800', options: { viewport: { width: 1280, height: 800 } } },
];
for (const screen of screens) {
    test(`at ${screen.name} the notice covers no control, and Later puts it away`, async () => {
        const dir = await siteCopy();
        const site = await serve(dir);
        const context = await browser.newContext(screen.options);
        try {
            const page = await openTab(context, site.url);
            await deploy(newSite, dir);
            await page.reload();
            const notice = page.locator('#update');
            await notice.waitFor();
            const box = await notice.boundingBox();
            const controls = await page.evaluate(() => [...document.querySelectorAll('input, button, select, a')]
                .filter((element) => element.getClientRects().length > 0 && !element.closest('#update'))
                .map((element) => {
                    const r = element.getBoundingClientRect();
                    return { id: element.id || element.textContent.trim(), x: r.x + scrollX, y: r.y + scrollY,
                        width: r.width, height: r.height };
                }));
            assert.ok(controls.length > 8);
            const origin = await page.evaluate(() => [scrollX, scrollY]);
            const [nx, ny] = [box.x + origin[0], box.y + origin[1]];
            for (const control of controls) {
                const apart = control.x + control.width <= nx || nx + box.width <= control.x
                    || control.y + control.height <= ny || ny + box.height <= control.y;
                assert.ok(apart, `the notice covers ${control.id}`);
            }
            await mkdir(screenshotDir, { recursive: true });
            await page.screenshot({ path: join(screenshotDir, `update-notice-${screen.name}.png`) });
            await page.click('#UpdateLaterBtn');
            await notice.waitFor({ state: 'hidden' });
            assert.equal(await caption(page), 'Pellowind');
        } finally {
            await context.close();
            await site.stop();
        }
    });
}
