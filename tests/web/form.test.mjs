// The form behaves as the window: which box is read, what stays as typed, the error box, Clear,
// Tab, and the page's own states (loading, no WebAssembly, no JavaScript).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
    allBoxes, boxesChangedFrom, focusedId, openPage, readBoxes, serveHolding, sharedSiteAndBrowser, typeInto,
} from './support.mjs';

// "2 3/4" yards in every box, in the order FromYards … Roundedcm.
const twoAndThreeQuarterYards = ['2 3/4', '99', '2.5146099', '251.46099', '2 3/4', '99 ', '2.6', '251.5'];
const empty = allBoxes.map(() => '');

const shared = sharedSiteAndBrowser();

const selection = (page, id) => page.evaluate((box) => {
    const element = document.getElementById(box);
    return [element.selectionStart, element.selectionEnd];
}, id);

describe('converting', () => {
    test('Enter converts the box it is pressed in and keeps the typed text, focus and caret', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        assert.deepEqual(await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]), twoAndThreeQuarterYards);
        assert.equal(await focusedId(page), 'FromYards');
        assert.deepEqual(await selection(page, 'FromYards'), [5, 5]);
        assert.deepEqual(page.errors, []);
    });

    test('Calculate reads the entry box left last, not a read-only box clicked since', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromInches', '99');
        await page.click('#RoundedMetres');
        await page.click('#CalculateBtn');
        assert.deepEqual(await boxesChangedFrom(page, ['', '99', ...empty.slice(2)]),
            ['2.75', ...twoAndThreeQuarterYards.slice(1)]);
        assert.equal(await focusedId(page), 'FromInches');
        assert.deepEqual(await selection(page, 'FromInches'), [2, 2]);
    });

    test('after Tab, Calculate reads the box Tab moved to, and puts the caret at its start', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]);
        // A new inch text, left by Tab for the metre box, whose own text is then the one read.
        await page.click('#FromInches', { clickCount: 3 });
        await page.keyboard.type('36');
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), 'FromMetres');
        await page.click('#CalculateBtn');
        await page.waitForFunction(() => document.getElementById('FromInches').value === '99');
        assert.deepEqual(await readBoxes(page), ['2.75', ...twoAndThreeQuarterYards.slice(1)]);
        assert.equal(await focusedId(page), 'FromMetres');
        assert.deepEqual(await selection(page, 'FromMetres'), [0, 0]);
    });

    test('a result that comes back after a box changed is dropped', async () => {
        // The engine's answers held back while the test says so, as from a slow engine.
        const context = await shared.browser.newContext();
        await context.addInitScript(() => {
            window.held = null;
            const PageWorker = window.Worker;
            window.Worker = class extends PageWorker {
                set onmessage(handler) {
                    super.onmessage = (event) => (window.held ? window.held.push(() => handler(event)) : handler(event));
                }
            };
        });
        const page = await context.newPage();
        await page.goto(shared.site.url);
        await page.locator('#status').waitFor({ state: 'hidden' });
        await typeInto(page, 'FromYards', '2 3/4');
        await page.evaluate(() => { window.held = []; });
        await page.keyboard.press('Enter');
        await page.keyboard.press('Tab');
        await page.keyboard.type('36');
        await page.evaluate(() => { const answers = window.held; window.held = null; answers.forEach((answer) => answer()); });
        await page.waitForTimeout(100);
        assert.deepEqual(await readBoxes(page), ['2 3/4', '36', ...empty.slice(2)]);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('RoundedYards').value !== '');
        const boxes = await readBoxes(page);
        assert.deepEqual([boxes[0], boxes[1], boxes[4]], ['1', '36', '1 ']);
        await context.close();
    });

    test('the separator comes from the browser\'s language', async () => {
        const page = await openPage(shared.browser, shared.site.url, { locale: 'de-DE' });
        await typeInto(page, 'FromInches', '1½');
        await page.keyboard.press('Enter');
        const boxes = await boxesChangedFrom(page, ['', '1½', ...empty.slice(2)]);
        assert.deepEqual(boxes.slice(0, 4), ['0,0416666666666667', '1½', '0,03810015', '3,810015']);
    });
});

describe('errors', () => {
    // Each unreadable entry, among texts in the other boxes that must stay as they are.
    const unreadable = [
        { name: 'letters', box: 'FromYards', text: 'abc' },
        { name: 'fraction without denominator', box: 'FromMetres', text: '2 3/' },
        { name: 'a phone keyboard\'s eighth, outside the code page', box: 'FromCentimetres', text: '⅛' },
    ];
    for (const row of unreadable) {
        test(`${row.name}: the window's message in an alert, then the text selected, nothing changed`, async () => {
            const page = await openPage(shared.browser, shared.site.url);
            await typeInto(page, 'FromInches', '99');
            await page.keyboard.press('Enter');
            const shown = await boxesChangedFrom(page, ['', '99', ...empty.slice(2)]);
            await page.click(`#${row.box}`, { clickCount: 3 });
            await page.keyboard.type(row.text);
            const typed = await readBoxes(page);
            await page.keyboard.press('Enter');
            const dialog = page.getByRole('alertdialog');
            await dialog.waitFor();
            assert.equal(await page.textContent('#ErrorText'), `Error in ${row.box} box.`);
            assert.equal(await focusedId(page), 'ErrorOK');
            await page.keyboard.press('Enter');
            await dialog.waitFor({ state: 'hidden' });
            assert.deepEqual(await readBoxes(page), typed);
            assert.notDeepEqual(typed, shown);
            assert.equal(await focusedId(page), row.box);
            assert.deepEqual(await selection(page, row.box), [0, row.text.length]);
        });
    }

    test('Esc closes the error box like OK, and otherwise changes nothing', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', 'x');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Enter');
        await page.getByRole('alertdialog').waitFor();
        await page.keyboard.press('Escape');
        await page.getByRole('alertdialog').waitFor({ state: 'hidden' });
        assert.equal(await focusedId(page), 'FromYards');
        assert.deepEqual(await readBoxes(page), ['x', ...empty.slice(1)]);
    });
});

test('Clear empties all eight boxes and calculates nothing', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await typeInto(page, 'FromYards', '2 3/4');
    await page.keyboard.press('Enter');
    await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]);
    await page.click('#ClearBtn');
    assert.deepEqual(await readBoxes(page), empty);
    await page.waitForTimeout(200);
    assert.deepEqual(await readBoxes(page), empty);
});

test('Tab walks the entry boxes and buttons in the window\'s order, past the rounded-up boxes', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    const windowOrder = ['FromYards', 'FromInches', 'FromMetres', 'FromCentimetres', 'HelpBtn', 'CalculateBtn', 'ClearBtn'];
    const walk = async (key) => {
        const seen = [];
        for (let i = 0; i < 12; i++) {
            await page.keyboard.press(key);
            seen.push(await focusedId(page));
        }
        return seen;
    };
    await page.focus('#FromYards');
    const forward = (await walk('Tab')).filter((id) => windowOrder.includes(id) || allBoxes.includes(id));
    assert.deepEqual(forward.slice(0, 6), windowOrder.slice(1));
    await page.focus('#ClearBtn');
    const backward = (await walk('Shift+Tab')).filter((id) => windowOrder.includes(id) || allBoxes.includes(id));
    assert.deepEqual(backward.slice(0, 6), windowOrder.slice(0, 6).reverse());
});

describe('states before the form works', () => {
    test('while the engine loads the page says so, and a key pressed meanwhile is answered', async () => {
        const slow = await serveHolding('.wasm');
        try {
            const context = await shared.browser.newContext();
            const page = await context.newPage();
            await page.goto(slow.url);
            assert.equal(await page.textContent('#status'), 'Loading the converter…');
            await typeInto(page, 'FromYards', '2 3/4');
            await page.keyboard.press('Enter');
            slow.release();
            await page.locator('#status').waitFor({ state: 'hidden' });
            assert.deepEqual(await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]), twoAndThreeQuarterYards);
            await context.close();
        } finally {
            await slow.stop();
        }
    });

    test('without WebAssembly the page says what it needs', async () => {
        const context = await shared.browser.newContext();
        await context.addInitScript(() => { delete globalThis.WebAssembly; });
        const page = await context.newPage();
        await page.goto(shared.site.url);
        await page.waitForFunction(() => /WebAssembly/.test(document.getElementById('status').textContent));
        await context.close();
    });

    test('without JavaScript the page says what it needs, and no loading message', async () => {
        const context = await shared.browser.newContext({ javaScriptEnabled: false });
        const page = await context.newPage();
        await page.goto(shared.site.url);
        assert.match(await page.locator('main').innerText(), /needs JavaScript/);
        assert.equal(await page.isVisible('#status'), false);
        await context.close();
    });
});
