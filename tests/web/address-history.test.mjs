// Nothing lost, easy to share: the address after '#' keeps what was typed and where, a link opens
// the same conversion in a fresh browser, a reload shows it again, the last conversions are kept
// on the device and restored with one tap, Clear can be undone from them, a rounded-up text is
// copied with one tap, and with storage turned off nothing breaks.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { boxShows, openPage, readBoxes, sharedSiteAndBrowser, typeInto } from './support.mjs';

const shared = sharedSiteAndBrowser();

const twoAndThreeQuarterYards = ['2 3/4', '99', '2.5146099', '251.46099', '2 3/4', '99 ', '2.6', '251.5'];

const historyTexts = (page) => page.evaluate(() =>
    [...document.querySelectorAll('#HistoryList .typed')].map((element) => element.textContent));

async function convert(page, id, text) {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
}

describe('the address', () => {
    test('holds what was typed and where, replaced as it changes, an unreadable text too', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        const length = await page.evaluate(() => history.length);
        await typeInto(page, 'FromYards', '2 3/4');
        assert.deepEqual(await page.evaluate(() => {
            const fields = new URLSearchParams(location.hash.slice(1));
            return [...fields];
        }), [['yd', '2 3/4'], ['sep', '.']]);
        await page.keyboard.type('x');
        // Read in the page: Playwright's page.url() hears of a replaced address only a moment later.
        const hash = () => page.evaluate(() => location.hash);
        assert.equal(new URLSearchParams((await hash()).slice(1)).get('yd'), '2 3/4x');
        await page.click('#ClearBtn');
        assert.equal(await hash(), '');
        // Replaced, never pushed: Back still leaves the page as before.
        assert.equal(await page.evaluate(() => history.length), length);
        await page.context().close();
    });

    test('opened in a fresh browser, with another language, shows the same eight texts', async () => {
        const first = await openPage(shared.browser, shared.site.url, { locale: 'de-DE' });
        await typeInto(first, 'FromMetres', '2,5146099');
        await boxShows(first, 'Roundedcm', '251,5');
        const shown = await readBoxes(first);
        const link = await first.evaluate(() => location.href);
        await first.context().close();

        const fresh = await openPage(shared.browser, link, { locale: 'en-US' });
        await boxShows(fresh, 'Roundedcm', '251,5');
        assert.deepEqual(await readBoxes(fresh), shown);
        assert.equal(await fresh.locator('#separator-choice').inputValue(), ',');
        await fresh.context().close();
    });

    test('an unreadable text in the address comes back as typed, marked, with no dialog', async () => {
        const page = await openPage(shared.browser, `${shared.site.url}#in=10+3%2F&sep=.`);
        await boxShows(page, 'FromInches', '10 3/');
        assert.equal(await page.getAttribute('#FromInches', 'aria-invalid'), 'true');
        assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').open), false);
        await page.context().close();
    });
});

describe('the history', () => {
    test('after a reload the last conversion is shown and the one before it is in the history', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await convert(page, 'FromYards', '2 3/4');
        await convert(page, 'FromInches', '45');
        await page.reload();
        await page.locator('#status').waitFor({ state: 'hidden' });
        await boxShows(page, 'FromYards', '1.25');
        assert.equal((await readBoxes(page))[1], '45');
        assert.deepEqual(await historyTexts(page), ['45', '2 3/4']);
        // One tap shows the older one again.
        await page.click('#HistoryList li:nth-child(2) button');
        await boxShows(page, 'Roundedcm', '251.5');
        assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
        await page.context().close();
    });

    test('typing enters it once typing pauses, not on every key, newest first, at most 20', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromMetres', '16.1');
        assert.deepEqual(await historyTexts(page), []);
        await page.waitForFunction(() => document.querySelectorAll('#HistoryList li').length === 1);
        assert.deepEqual(await historyTexts(page), ['16.1']);
        for (let n = 1; n <= 21; n++)
            await convert(page, 'FromInches', String(n));
        const texts = await historyTexts(page);
        assert.equal(texts.length, 20);
        assert.deepEqual(texts.slice(0, 2), ['21', '20']);
        assert.equal(texts.includes('16.1'), false);
        // The same conversion again moves to the top rather than coming twice.
        await convert(page, 'FromInches', '5');
        assert.deepEqual((await historyTexts(page)).slice(0, 2), ['5', '21']);
        assert.equal((await historyTexts(page)).filter((text) => text === '5').length, 1);
        await page.context().close();
    });

    test('Clear can be undone from the history, and Clear history empties it', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.click('#ClearBtn');
        assert.deepEqual(await readBoxes(page), ['', '', '', '', '', '', '', '']);
        assert.deepEqual(await historyTexts(page), ['2 3/4']);
        await page.click('#HistoryList button');
        await boxShows(page, 'Roundedcm', '251.5');
        assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
        await page.click('#ClearHistoryBtn');
        assert.deepEqual(await historyTexts(page), []);
        assert.equal(await page.isVisible('#History'), false);
        await page.reload();
        await page.locator('#status').waitFor({ state: 'hidden' });
        assert.deepEqual(await historyTexts(page), []);
        await page.context().close();
    });

    test('with storage turned off the page converts, keeps the visit\'s history and reports no error', async () => {
        const page = await openPage(shared.browser, shared.site.url, {}, async (opening) => {
            await opening.addInitScript(() => {
                const refuse = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
                Object.defineProperty(window, 'localStorage', { get: refuse });
            });
        });
        await convert(page, 'FromYards', '2 3/4');
        assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
        assert.deepEqual(await historyTexts(page), ['2 3/4']);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

test('one tap copies a rounded-up text without its trailing space, and says so', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await typeInto(page, 'FromYards', '2 3/4');
    await boxShows(page, 'RoundedInches', '99 ');
    await page.click('#RoundedInches');
    await page.locator('#CopyNote').waitFor();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '99');
    assert.equal(await page.textContent('#CopyNote'), 'Copied: 99');
    await page.context().close();
});

test('Share link copies the conversion\'s address where the browser has no share sheet', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await convert(page, 'FromYards', '2 3/4');
    await page.evaluate(() => { delete Navigator.prototype.share; });
    await page.click('#ShareBtn');
    await page.locator('#CopyNote').waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(new URLSearchParams(new URL(copied).hash.slice(1)).get('yd'), '2 3/4');
    await page.context().close();
});

test('Share link hands the conversion\'s address to the share sheet where the browser has one', async () => {
    const page = await openPage(shared.browser, shared.site.url, {}, async (opening) => {
        await opening.addInitScript(() => {
            Object.defineProperty(Navigator.prototype, 'share', {
                configurable: true,
                value: async (data) => { window.sharedWith = data; },
            });
        });
    });
    await convert(page, 'FromInches', '10 5/8');
    await page.click('#ShareBtn');
    await page.waitForFunction(() => window.sharedWith);
    const url = await page.evaluate(() => window.sharedWith.url);
    assert.equal(new URLSearchParams(new URL(url).hash.slice(1)).get('in'), '10 5/8');
    assert.equal(await page.isVisible('#CopyNote'), false);
    await page.context().close();
});
