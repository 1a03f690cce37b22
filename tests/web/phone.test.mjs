// The page in one hand: a phone with touch at 360×640, with its keyboard up (360×340) and held
// sideways (640×360). What was typed and what to buy share the screen, results come as the user
// types, a tap never adds to a result, Calculate never converts a result, and the fraction keys
// put their characters at the caret. Leaves a screenshot of each size.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import {
    boxShows, focusedId, hiddenFromView, openPage, phoneOptions, readBoxes, roundedBoxes,
    screenshotDir, sharedSiteAndBrowser, tap,
} from './support.mjs';

const shared = sharedSiteAndBrowser();
before(async () => {
    await mkdir(screenshotDir, { recursive: true });
});

const portrait = { width: 360, height: 640 };
const keyboardUp = { width: 360, height: 340 };
const sideways = { width: 640, height: 360 };

const twoAndThreeQuarterYards = ['2 3/4', '99', '2.5146099', '251.46099', '2 3/4', '99 ', '2.6', '251.5'];

const phonePage = (size = portrait, options = {}) =>
    openPage(shared.browser, shared.site.url, phoneOptions(size, options));

// Taps into the box and types `text` key by key, as on a phone's keyboard.
async function tapAndType(page, id, text) {
    await tap(page, `#${id}`);
    await page.keyboard.type(text);
}

// In every language: the longer column captions take two lines at 360 px.
const views = [portrait, keyboardUp, sideways].flatMap((size) =>
    ['en-US', 'de-DE', 'fr-FR', 'es-ES', 'it-IT', 'nl-NL'].map((locale) => ({ size, locale })));
for (const { size, locale } of views) {
    test(`${size.width}×${size.height} in ${locale}: after "2 3/4" in Yards the Yards box and what to buy are all in view`, async () => {
        const page = await phonePage(size, { locale });
        await tapAndType(page, 'FromYards', '2 3/4');
        await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
        if (locale === 'en-US')
            assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
        assert.deepEqual(await hiddenFromView(page, ['FromYards', ...roundedBoxes]), []);
        assert.equal(await page.evaluate(() => window.scrollY), 0);
        // The fraction keys are up (the box has the focus on a touch screen), and cover none of it.
        assert.equal(await page.isVisible('#FractionKeys'), true);
        assert.equal(await focusedId(page), 'FromYards');
        await page.screenshot({ path: join(screenshotDir, `phone-${locale}-${size.width}x${size.height}.png`) });
        await page.context().close();
    });
}

describe('results as you type', () => {
    test('"16.1" typed key by key in Metres shows "16.2" rounded up before any Enter', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromMetres', '16.1');
        await boxShows(page, 'RoundedMetres', '16.2');
        const boxes = await readBoxes(page);
        assert.equal(boxes[2], '16.1');
        assert.equal(boxes[7], '1610.1');
        await page.context().close();
    });

    test('"2 3/" on the way to "2 3/4" keeps the last results, marked as not belonging to it, with no dialog', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromYards', '2 3');
        await tap(page, '#FractionKeys [data-insert="/"]');
        const marked = await page.evaluate(() => ({
            invalid: document.getElementById('FromYards').getAttribute('aria-invalid'),
            describedBy: document.getElementById('FromYards').getAttribute('aria-describedby'),
            note: document.getElementById('StaleNote').hidden ? '' : document.getElementById('StaleNote').textContent,
            struck: getComputedStyle(document.getElementById('RoundedYards')).textDecorationLine,
            dialog: document.getElementById('ErrorBox').open,
        }));
        assert.deepEqual(marked, { invalid: 'true', describedBy: 'StaleNote',
            note: 'Not a length yet: the other boxes show the last length that could be read.',
            struck: 'line-through', dialog: false });
        assert.equal((await readBoxes(page))[0], '2 3/');
        await page.keyboard.type('4');
        await boxShows(page, 'RoundedInches', '99 ');
        assert.equal(await page.evaluate(() => document.getElementById('FromYards').hasAttribute('aria-invalid')), false);
        assert.equal(await page.isVisible('#StaleNote'), false);
        await page.context().close();
    });

    test('emptying the box empties every box, with no zeros', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromInches', '36');
        await boxShows(page, 'FromYards', '1');
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Backspace');
        assert.deepEqual(await readBoxes(page), ['', '', '', '', '', '', '', '']);
        await page.context().close();
    });

    test('Enter on a text that does not read shows the window\'s error and changes no box', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromYards', '2 3/4');
        await boxShows(page, 'Roundedcm', '251.5');
        await page.keyboard.type('/');
        const typed = await readBoxes(page);
        await page.keyboard.press('Enter');
        await page.getByRole('alertdialog').waitFor();
        assert.equal(await page.textContent('#ErrorText'), 'Error in FromYards box.');
        assert.deepEqual(await readBoxes(page), typed);
        assert.deepEqual(typed, ['2 3/4/', ...twoAndThreeQuarterYards.slice(1)]);
        await page.context().close();
    });
});

describe('what was typed is never lost', () => {
    // Each way today's window rule read another box than the one typed in.
    const ways = [
        { name: 'a tap on Metres, then on Calculate', after: async (page) => {
            await tap(page, '#FromMetres');
            await tap(page, '#CalculateBtn');
        } },
        { name: 'Tab on to Calculate, then Enter', after: async (page) => {
            while (await focusedId(page) !== 'CalculateBtn')
                await page.keyboard.press('Tab');
            await page.keyboard.press('Enter');
        } },
    ];
    for (const way of ways) {
        test(`45 in Inches, ${way.name}: Inches still reads 45 and no box shows 0`, async () => {
            const page = await phonePage();
            await tapAndType(page, 'FromInches', '45');
            await boxShows(page, 'FromYards', '1.25');
            const shown = await readBoxes(page);
            await way.after(page);
            await page.waitForTimeout(100);
            const after = await readBoxes(page);
            assert.deepEqual(after, shown);
            assert.equal(after[1], '45');
            assert.equal(after.includes('0'), false);
            await page.context().close();
        });
    }

    test('16.1 m, a tap on Centimetres, a tap on Calculate: nothing is rounded up twice', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromMetres', '16.1');
        await boxShows(page, 'RoundedMetres', '16.2');
        await tap(page, '#FromCentimetres');
        await tap(page, '#CalculateBtn');
        await page.waitForTimeout(100);
        const boxes = await readBoxes(page);
        assert.equal(boxes[2], '16.1');
        assert.equal(boxes[6], '16.2');
        assert.equal(boxes[7], '1610.1');
        await page.context().close();
    });

    test('after 2 3/4 yd, a tap on Inches selects its 99 whole: 45 and Enter give Inches "45"', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromYards', '2 3/4');
        await boxShows(page, 'FromInches', '99');
        await tap(page, '#FromInches');
        assert.deepEqual(await page.evaluate(() => {
            const inches = document.getElementById('FromInches');
            return [inches.selectionStart, inches.selectionEnd];
        }), [0, 2]);
        await page.keyboard.type('45');
        await page.keyboard.press('Enter');
        await boxShows(page, 'FromYards', '1.25');
        assert.equal((await readBoxes(page))[1], '45');
        await page.context().close();
    });

    test('a tap into the typed box puts the caret where the finger is, selecting nothing', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromYards', '2 3/4');
        await boxShows(page, 'Roundedcm', '251.5');
        await tap(page, '#FromInches');
        await tap(page, '#FromYards');
        const [start, end] = await page.evaluate(() => {
            const yards = document.getElementById('FromYards');
            return [yards.selectionStart, yards.selectionEnd];
        });
        assert.equal(start, end);
        await page.context().close();
    });

    test('the button in the box empties it, and the focus and keyboard stay in it', async () => {
        const page = await phonePage();
        await tapAndType(page, 'FromYards', '2 3/4');
        await boxShows(page, 'Roundedcm', '251.5');
        const button = '#FromYards + .empty-box';
        assert.equal(await page.isVisible(button), true);
        const size = await page.locator(button).boundingBox();
        assert.ok(size.width >= 44 && size.height >= 44, `${size.width}×${size.height}`);
        await tap(page, button);
        assert.deepEqual(await readBoxes(page), ['', '', '', '', '', '', '', '']);
        assert.equal(await focusedId(page), 'FromYards');
        assert.equal(await page.isVisible(button), false);
        await page.context().close();
    });
});

describe('fraction keys', () => {
    // Each key after "10" typed in Inches: the text in the box, and what the engine makes of it.
    const keys = [
        { key: ' ', text: '10 ', rounded: '10 ' },
        { key: '½', text: '10½', rounded: '10 1/2' },
        { key: '¾', text: '10¾', rounded: '10 3/4' },
        { key: '⅝', text: '10⅝', rounded: '10 5/8' },
    ];
    for (const row of keys) {
        test(`10 in Inches, then the ${JSON.stringify(row.key)} key: "${row.rounded}" rounded up, the focus kept`, async () => {
            const page = await phonePage(keyboardUp);
            await tapAndType(page, 'FromInches', '10');
            await tap(page, `#FractionKeys [data-insert="${row.key}"]`);
            await boxShows(page, 'RoundedInches', row.rounded);
            assert.equal((await readBoxes(page))[1], row.text);
            assert.equal(await focusedId(page), 'FromInches');
            await page.context().close();
        });
    }

    test('a key goes in at the caret, replacing a selection, and the separator key types the page\'s', async () => {
        const page = await phonePage(portrait, { locale: 'de-DE' });
        await tapAndType(page, 'FromYards', '23');
        await page.keyboard.press('ArrowLeft');
        await tap(page, '#FractionKeys .separator-key');
        await boxShows(page, 'FromYards', '2,3');
        await page.evaluate(() => document.getElementById('FromYards').setSelectionRange(1, 3));
        await tap(page, '#FractionKeys [data-insert="½"]');
        await boxShows(page, 'FromYards', '2½');
        assert.deepEqual(await page.evaluate(() => document.getElementById('FromYards').selectionStart), 2);
        await boxShows(page, 'RoundedYards', '2 1/2');
        await page.context().close();
    });

    test('every key, the boxes and the buttons are at least 44×44 and the box text at least 16 px', async () => {
        const page = await phonePage();
        await tap(page, '#FromYards');
        const small = await page.evaluate(() => [...document.querySelectorAll('#FractionKeys button, #Form1 .box, #Form1 .buttons button')]
            .filter((element) => element.getClientRects().length > 0)
            .filter((element) => {
                const rect = element.getBoundingClientRect();
                return rect.width < 44 || rect.height < 44
                    || (element.matches('.box') && parseFloat(getComputedStyle(element).fontSize) < 16);
            }).map((element) => element.id || element.textContent));
        assert.deepEqual(small, []);
        await page.context().close();
    });

    test('with a mouse and no touch the keys stay away', async () => {
        const page = await openPage(shared.browser, shared.site.url, { viewport: portrait });
        await page.click('#FromYards');
        assert.equal(await page.isVisible('#FractionKeys'), false);
        await page.context().close();
    });
});
