// The form behaves as the window: which box is read, what stays as typed, the error box, Clear,
// Tab, and the page's own states (loading, no WebAssembly, no JavaScript).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
    allBoxes, boxesChangedFrom, boxShows, entryBoxes, focusedId, openPage, readBoxes, roundedBoxes, serveHolding,
    sharedSiteAndBrowser, typeInto, units,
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
    test('the boxes are the engine\'s, by the names and in the order the build took from it', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        const ids = (selector) => page.evaluate((boxes) =>
            [...document.querySelectorAll(boxes)].map((box) => box.id), selector);
        assert.deepEqual(await ids('input.box:not(.rounded)'), entryBoxes);
        assert.deepEqual(await ids('input.box.rounded'), roundedBoxes);
        // Each row (made by the build from one) with its unit's caption, the window's name for
        // it, its two boxes and the button that empties its entry box, as a screen reader meets them.
        const rows = await page.evaluate(() => [...document.querySelectorAll('.row')].map((row) => {
            const [entry, rounded] = row.querySelectorAll('input.box');
            const empty = row.querySelector('.empty-box');
            return [row.dataset.row, entry.labels[0].id, entry.labels[0].textContent,
                entry.getAttribute('aria-label'), rounded.getAttribute('aria-label'),
                empty.dataset.empties, empty.getAttribute('aria-label')];
        }));
        assert.deepEqual(rows, units.map((unit, i) => [unit, ['Label2', 'Label6', 'Label7', 'Label8'][i], unit,
            `${unit}, exact`, `${unit}, rounded up`, entryBoxes[i], `Empty the ${unit} box`]));
        assert.deepEqual(page.errors, []);
    });

    test('Enter converts the box it is pressed in and keeps the typed text, focus and caret', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        assert.deepEqual(await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]), twoAndThreeQuarterYards);
        assert.equal(await focusedId(page), 'FromYards');
        assert.deepEqual(await selection(page, 'FromYards'), [5, 5]);
        assert.deepEqual(page.errors, []);
    });

    test('an eighth typed from the keyboard reads as the quarters do: "10⅝" in Inches is 10 5/8', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromInches', '10⅝');
        await page.keyboard.press('Enter');
        await boxShows(page, 'RoundedInches', '10 5/8');
        assert.deepEqual(await readBoxes(page),
            ['0.295138888888889', '10⅝', '0.2698760625', '26.98760625', '1/2', '10 5/8', '0.3', '27']);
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

    test('after Tab, Calculate converts the text typed last again, not the result Tab moved to', async () => {
        const page = await openPage(shared.browser, shared.site.url);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        // A new inch text, left by Tab for the metre box, which shows a result.
        await page.click('#FromInches', { clickCount: 3 });
        await page.keyboard.type('36');
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), 'FromMetres');
        const shown = await readBoxes(page);
        assert.deepEqual(shown.slice(0, 2), ['1', '36']);
        await page.click('#CalculateBtn');
        assert.deepEqual(await readBoxes(page), shown);
        assert.equal(await focusedId(page), 'FromInches');
        assert.deepEqual(await selection(page, 'FromInches'), [2, 2]);
    });

    test('a short entry\'s texts are in the boxes when the key\'s or the click\'s own handlers end', async () => {
        // Listeners that run after the form's own, in the same dispatch of the same event, note
        // what the boxes hold then: the texts were written in that task, before any frame.
        const page = await openPage(shared.browser, shared.site.url);
        await page.evaluate((ids) => {
            window.seen = [];
            const note = (event) => {
                if (event.type === 'click' ? event.target.id === 'CalculateBtn' : event.key === 'Enter')
                    window.seen.push(ids.map((id) => document.getElementById(id).value));
            };
            document.addEventListener('keydown', note);
            document.addEventListener('click', note);
        }, allBoxes);
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        await page.click('#ClearBtn');
        await typeInto(page, 'FromInches', '99');
        await page.click('#CalculateBtn');
        assert.deepEqual(await page.evaluate(() => window.seen), [
            twoAndThreeQuarterYards,
            ['2.75', ...twoAndThreeQuarterYards.slice(1)],
        ]);
    });

    describe('an entry too long to convert within a frame', () => {
        // Leading zeros: as long as wanted, and the same length as "2.75" yards.
        const longEntry = `${'0'.repeat(5000)}2.75`;
        const twoPointSevenFiveYards = ['2.75', ...twoAndThreeQuarterYards.slice(1)];

        // A page whose worker's messages are held while window.held is an array, with the
        // conversions sent to the worker counted in window.sentToWorker and its answers handed to
        // the page in window.answered.
        async function pageWithHeldWorker() {
            const wasmFetches = [];
            const page = await openPage(shared.browser, shared.site.url, {}, async (opening) => {
                opening.on('request', (request) => request.url().endsWith('.wasm') && wasmFetches.push(request.url()));
                await opening.addInitScript(() => {
                    window.held = null;
                    window.sentToWorker = 0;
                    window.answered = 0;
                    const PageWorker = window.Worker;
                    window.Worker = class extends PageWorker {
                        set onmessage(handler) {
                            super.onmessage = (event) => {
                                const deliver = () => {
                                    handler(event);
                                    if ('sequence' in event.data)
                                        window.answered++;
                                };
                                if (window.held)
                                    window.held.push(deliver);
                                else
                                    deliver();
                            };
                        }

                        postMessage(message, ...rest) {
                            if (message?.call === 'convert')
                                window.sentToWorker++;
                            super.postMessage(message, ...rest);
                        }
                    };
                });
            });
            return { context: page.context(), page, wasmFetches };
        }

        // Pastes `text` into an entry box, as one input, as a paste gives it.
        async function pasteInto(page, id, text) {
            await page.click(`#${id}`, { clickCount: 3 });
            await page.keyboard.insertText(text);
        }

        test('goes to the worker, which answers it with the engine compiled once', async () => {
            const { context, page, wasmFetches } = await pageWithHeldWorker();
            await typeInto(page, 'FromYards', '2 3/4');
            await page.keyboard.press('Enter');
            assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
            assert.equal(await page.evaluate(() => window.sentToWorker), 0);
            await page.click('#ClearBtn');
            await pasteInto(page, 'FromYards', longEntry);
            await page.keyboard.press('Enter');
            const boxes = await boxesChangedFrom(page, [longEntry, ...empty.slice(1)]);
            assert.deepEqual(boxes, [longEntry, ...twoPointSevenFiveYards.slice(1)]);
            assert.equal(await page.evaluate(() => window.sentToWorker), 1);
            assert.equal(wasmFetches.length, 1, wasmFetches.join(' '));
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        test('while the worker works the page answers short entries, and a late result is dropped', async () => {
            const { context, page } = await pageWithHeldWorker();
            const release = () => page.evaluate(() => {
                const messages = window.held;
                window.held = null;
                messages.forEach((deliver) => deliver());
            });
            await page.evaluate(() => { window.held = []; });
            await pasteInto(page, 'FromYards', longEntry);
            await page.keyboard.press('Enter');
            // A short entry is answered at once while the long one is out.
            await typeInto(page, 'FromInches', '36');
            const shortAnswer = await readBoxes(page);
            assert.deepEqual([shortAnswer[0], shortAnswer[1], shortAnswer[4]], ['1', '36', '1 ']);
            await release();
            await page.waitForFunction(() => window.answered === 1);
            assert.deepEqual(await readBoxes(page), shortAnswer);
            // Keys typed while a long entry is out: only the text as it stands when the worker is
            // free again goes to it, and its answer lands.
            await page.evaluate(() => { window.held = []; });
            await pasteInto(page, 'FromYards', longEntry);
            await page.keyboard.type('55');
            await release();
            await page.waitForFunction(() => window.answered === 3);
            const boxes = await readBoxes(page);
            assert.deepEqual(boxes.slice(0, 2), [`${longEntry}55`, '99.198']);
            assert.equal(await page.evaluate(() => window.sentToWorker), 3);
            assert.deepEqual(page.errors, []);
            await context.close();
        });

        // Where the focus is when the worker's answer comes: back in the box read only if the user
        // has not moved since asking.
        const moves = [
            { name: 'stays put', move: async () => {}, focus: 'FromYards' },
            { name: 'moves to another box', move: (page) => page.click('#FromMetres'), focus: 'FromMetres' },
        ];
        for (const row of moves) {
            test(`Calculate on a long entry, and the user ${row.name}: the focus ends in ${row.focus}`, async () => {
                const { context, page } = await pageWithHeldWorker();
                await pasteInto(page, 'FromYards', longEntry);
                await page.waitForFunction(() => window.answered === 1);
                await page.evaluate(() => { window.held = []; });
                await page.click('#CalculateBtn');
                await row.move(page);
                await page.evaluate(() => {
                    const messages = window.held;
                    window.held = null;
                    messages.forEach((deliver) => deliver());
                });
                await page.waitForFunction(() => window.answered === 2);
                assert.equal(await focusedId(page), row.focus);
                await context.close();
            });
        }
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
        { name: 'letters', box: 'FromYards', text: 'abc', unit: 'Yards' },
        { name: 'fraction without denominator', box: 'FromMetres', text: '2 3/', unit: 'Metres' },
        { name: 'a third, a fraction character outside the code page', box: 'FromCentimetres', text: '⅓',
            unit: 'Centimetres' },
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
            assert.equal(await page.textContent('#ErrorHint'),
                `Type a length such as "2.75", "3/8" or "2 3/4" in the ${row.unit} box.`);
            assert.equal(await focusedId(page), 'ErrorOK');
            // The browser fires the dialog's close event in a task of its own after hiding it; the
            // page selects the text there, in a listener added before this one.
            // The listener is in place before the key is sent: a key can reach the page before a
            // script sent ahead of it has run.
            await page.evaluate(() => {
                window.errorBoxClosed = new Promise((resolve) => {
                    document.getElementById('ErrorBox').addEventListener('close', () => resolve(), { once: true });
                });
            });
            await page.keyboard.press('Enter');
            await page.evaluate(() => window.errorBoxClosed);
            assert.deepEqual(await readBoxes(page), typed);
            assert.notDeepEqual(typed, shown);
            assert.equal(await focusedId(page), row.box);
            assert.deepEqual(await selection(page, row.box), [0, row.text.length]);
        });
    }

    // The hint says what to do by the error's cause, which the engine gives: "Invalid floating point
    // operation" comes from 0/0 and from a length too large alike.
    const causes = [
        { box: 'FromYards', text: '1/0', message: 'Floating point division by zero.',
            hint: 'A fraction cannot have 0 below the line.' },
        { box: 'FromInches', text: '0/0', message: 'Invalid floating point operation.',
            hint: 'A fraction cannot have 0 below the line.' },
        { box: 'FromMetres', text: '30000000', message: 'Invalid floating point operation.',
            hint: 'The length is too large to convert.' },
        { box: 'FromCentimetres', text: '1e309', message: 'Floating point overflow.',
            hint: 'The length is too large to convert.' },
        { box: 'FromYards', text: 'x', locale: 'de-DE', message: 'Fehler im Feld FromYards.',
            hint: 'Geben Sie im Feld Yards eine Länge wie „2,75“, „3/8“ oder „2 3/4“ ein.' },
        { box: 'FromMetres', text: '1e309', locale: 'fr-FR', message: 'Dépassement de capacité en virgule flottante.',
            hint: 'La longueur est trop grande pour être convertie.' },
    ];
    for (const row of causes) {
        test(`"${row.text}" in ${row.box}${row.locale ? ` (${row.locale})` : ''}: "${row.hint}" under the message`, async () => {
            const page = await openPage(shared.browser, shared.site.url, row.locale ? { locale: row.locale } : {});
            await typeInto(page, row.box, row.text);
            await page.keyboard.press('Enter');
            await page.getByRole('alertdialog').waitFor();
            assert.equal(await page.textContent('#ErrorText'), row.message);
            assert.equal(await page.textContent('#ErrorHint'), row.hint);
            assert.equal(await page.isVisible('#ErrorHint'), true);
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
    // In German too: the key waits for the separator the browser's language gives, which comes
    // from the engine.
    const loading = [
        { locale: 'en-US', texts: twoAndThreeQuarterYards },
        { locale: 'de-DE', texts: ['2 3/4', '99', '2,5146099', '251,46099', '2 3/4', '99 ', '2,6', '251,5'] },
    ];
    for (const row of loading) {
        test(`${row.locale}: while the engine loads the page says so, and a key pressed meanwhile is answered`, async () => {
            const slow = await serveHolding('.wasm');
            try {
                const context = await shared.browser.newContext({ locale: row.locale });
                const page = await context.newPage();
                await page.goto(slow.url);
                await page.locator('#status').waitFor();
                assert.notEqual(await page.textContent('#status'), '');
                if (row.locale === 'en-US')
                    assert.equal(await page.textContent('#status'), 'Loading the converter…');
                await typeInto(page, 'FromYards', '2 3/4');
                await page.keyboard.press('Enter');
                assert.deepEqual(await readBoxes(page), ['2 3/4', ...empty.slice(1)]);
                slow.release();
                await page.locator('#status').waitFor({ state: 'hidden' });
                assert.deepEqual(await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]), row.texts);
                await context.close();
            } finally {
                await slow.stop();
            }
        });
    }

    test('without WebAssembly the page says so and converts nothing', async () => {
        const context = await shared.browser.newContext();
        await context.addInitScript(() => { delete globalThis.WebAssembly; });
        const page = await context.newPage();
        await page.goto(shared.site.url);
        await page.waitForFunction(() => /needs a browser that runs WebAssembly/.test(document.getElementById('status').textContent));
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        assert.deepEqual(await readBoxes(page), ['2 3/4', ...empty.slice(1)]);
        await context.close();
    });

    test('without Worker short entries convert, and only a long one says why it cannot', async () => {
        const context = await shared.browser.newContext();
        await context.addInitScript(() => { delete globalThis.Worker; });
        const page = await context.newPage();
        await page.goto(shared.site.url);
        await page.locator('#status').waitFor({ state: 'hidden' });
        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
        await page.click('#FromYards', { clickCount: 3 });
        await page.keyboard.insertText(`${'0'.repeat(5000)}2.75`);
        await page.keyboard.press('Enter');
        await page.locator('#status').waitFor();
        assert.match(await page.textContent('#status'), /cannot convert an entry this long/);
        assert.doesNotMatch(await page.textContent('#status'), /Reload/);
        assert.deepEqual((await readBoxes(page)).slice(1), twoAndThreeQuarterYards.slice(1));
        await context.close();
    });

    // The page at `url` as far as its small script that notes early keys, with its modules held.
    async function loadedTill(page, url) {
        const early = page.waitForResponse((response) => response.url().endsWith('early-keys.js'));
        // Not to the document's load, which waits for the modules.
        await page.goto(url, { waitUntil: 'commit' });
        await early;
        await page.locator('#Roundedcm').waitFor({ state: 'attached' });
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
        assert.equal('formStarted' in await page.evaluate(() => ({ ...document.documentElement.dataset })), false);
    }

    test('an Enter pressed before the page\'s scripts ran is answered once they run', async () => {
        const slow = await serveHolding('main.js');
        try {
            const context = await shared.browser.newContext();
            const page = await context.newPage();
            await loadedTill(page, slow.url);
            await typeInto(page, 'FromYards', 'abc');
            await page.keyboard.press('Enter');
            assert.deepEqual(await readBoxes(page), ['abc', ...empty.slice(1)]);
            slow.release();
            await page.getByRole('alertdialog').waitFor();
            assert.equal(await page.textContent('#ErrorText'), 'Error in FromYards box.');
            // The text is selected in the dialog's close event, a task after the key that closes
            // it: typed before that, the first key would be replaced by the selection.
            await page.evaluate(() => {
                window.errorBoxClosed = new Promise((resolve) => {
                    document.getElementById('ErrorBox').addEventListener('close', () => resolve(), { once: true });
                });
            });
            await page.keyboard.press('Enter');
            await page.evaluate(() => window.errorBoxClosed);
            await page.keyboard.type('2 3/4');
            await boxesChangedFrom(page, ['2 3/4', ...empty.slice(1)]);
            assert.deepEqual(await readBoxes(page), twoAndThreeQuarterYards);
            await context.close();
        } finally {
            await slow.stop();
        }
    });

    test('a length typed before the page\'s scripts ran is converted once they run', async () => {
        const slow = await serveHolding('main.js');
        try {
            const context = await shared.browser.newContext();
            const page = await context.newPage();
            await loadedTill(page, slow.url);
            await typeInto(page, 'FromInches', '99');
            slow.release();
            await boxesChangedFrom(page, ['', '99', ...empty.slice(2)]);
            assert.deepEqual(await readBoxes(page), ['2.75', ...twoAndThreeQuarterYards.slice(1)]);
            await context.close();
        } finally {
            await slow.stop();
        }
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
