// Looks right everywhere: dark when the system asks for it, with the contrast axe-core wants, on
// the form, after an error and in the help; the rounded-up boxes still unlike the entry boxes in
// forced colours; and each conversion said once to a screen reader, after typing pauses. Leaves
// screenshots of phone and desktop sizes, light and dark, for a person to look at.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
    axeViolations, boxShows, openPage, phoneOptions, readBoxes, screenshotDir, sharedSiteAndBrowser, tap,
    typeInto,
} from './support.mjs';

const shared = sharedSiteAndBrowser();

// axe-core on the form, with results, with the error box up, and in the help.
async function violationsEverywhere(page) {
    const found = { form: await axeViolations(page) };
    await typeInto(page, 'FromYards', '2 3/4');
    await boxShows(page, 'Roundedcm', '251.5');
    found.results = await axeViolations(page);
    await page.keyboard.type('/');
    found.unread = await axeViolations(page);
    await page.keyboard.press('Enter');
    await page.getByRole('alertdialog').waitFor();
    found.error = await axeViolations(page);
    await page.keyboard.press('Escape');
    await page.getByRole('alertdialog').waitFor({ state: 'hidden' });
    await page.click('#HelpBtn');
    await page.waitForFunction(() => document.getElementById('help-title'));
    found.help = await axeViolations(page);
    return found;
}

const none = { form: [], results: [], unread: [], error: [], help: [] };

// The relative luminance of a CSS colour "rgb(r, g, b)".
function luminance(colour) {
    const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

describe('a dark colour scheme', () => {
    for (const size of [{ width: 360, height: 640 }, { width: 1280, height: 800 }]) {
        test(`at ${size.width}×${size.height} the page, its boxes and its help are dark, and axe-core finds nothing`, async () => {
            const page = await openPage(shared.browser, shared.site.url, { viewport: size, colorScheme: 'dark' });
            const colours = await page.evaluate(() => ['body', '#Form1', '#FromYards', '#RoundedYards']
                .map((selector) => getComputedStyle(document.querySelector(selector)).backgroundColor));
            for (const colour of colours)
                assert.ok(luminance(colour) < 0.1, colour);
            assert.deepEqual(await violationsEverywhere(page), none);
            const help = await page.evaluate(() => getComputedStyle(document.getElementById('help')).backgroundColor);
            assert.ok(luminance(help) < 0.1, help);
            await page.context().close();
        });
    }
});

test('in forced colours the rounded-up boxes are framed unlike the entry boxes, and axe-core finds nothing', async () => {
    const page = await openPage(shared.browser, shared.site.url, { forcedColors: 'active' });
    const frames = await page.evaluate(() => ['FromYards', 'RoundedYards'].map((id) => {
        const style = getComputedStyle(document.getElementById(id));
        return `${style.borderTopStyle} ${style.borderTopWidth}`;
    }));
    assert.notEqual(frames[0], frames[1]);
    assert.deepEqual(await violationsEverywhere(page), none);
    await page.context().close();
});

test('a screen reader hears what to buy once, after typing pauses, not on every key', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    assert.equal(await page.getAttribute('#Announce', 'aria-live'), 'polite');
    await page.evaluate(() => {
        window.said = [];
        new MutationObserver(() => window.said.push(document.getElementById('Announce').textContent))
            .observe(document.getElementById('Announce'), { childList: true, characterData: true, subtree: true });
    });
    await typeInto(page, 'FromMetres', '16.1');
    assert.deepEqual(await page.evaluate(() => window.said), []);
    await page.waitForFunction(() => window.said.length > 0);
    await page.waitForTimeout(1500);
    const boxes = await readBoxes(page);
    assert.deepEqual(await page.evaluate(() => window.said), [
        `Rounded up: ${boxes[4].trim()} yards, ${boxes[5].trim()} inches, ${boxes[6]} metres, ${boxes[7]} centimetres.`,
    ]);
    // Enter says it at once, but the same conversion is not said twice.
    await page.keyboard.press('Enter');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    assert.equal((await page.evaluate(() => window.said)).length, 2);
    await page.context().close();
});

// The pictures of the page for a person to look at (docs/ keeps a copy): after "2 3/4" yards, or
// "2,75" in German, typed on a phone with touch and on a desktop, light and dark.
test('screenshots at phone and desktop sizes, in English and German, light and dark', async () => {
    await mkdir(screenshotDir, { recursive: true });
    const phones = [{ width: 360, height: 640 }, { width: 360, height: 340 }, { width: 640, height: 360 }];
    const shots = [
        ...phones.flatMap((size) => ['en', 'de'].map((language) => ({ size, language, touch: true }))),
        { size: { width: 1280, height: 800 }, language: 'en' },
        { size: { width: 1280, height: 800 }, language: 'de' },
        { size: { width: 360, height: 640 }, language: 'en', touch: true, dark: true },
        { size: { width: 1280, height: 800 }, language: 'de', dark: true },
    ];
    for (const shot of shots) {
        const options = { viewport: shot.size, locale: shot.language === 'de' ? 'de-DE' : 'en-US',
            colorScheme: shot.dark ? 'dark' : 'light',
            ...(shot.touch ? phoneOptions(shot.size) : {}) };
        const page = await openPage(shared.browser, shared.site.url, options);
        await page.locator('#language-choice').waitFor();
        if (shot.touch)
            await tap(page, '#FromYards');
        else
            await page.click('#FromYards');
        await page.keyboard.type(shot.language === 'de' ? '2,75' : '2 3/4');
        await boxShows(page, 'Roundedcm', shot.language === 'de' ? '251,5' : '251.5');
        // The conversion before it, in the history under the form.
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1700)));
        const name = `screen-${shot.language}-${shot.size.width}x${shot.size.height}${shot.dark ? '-dark' : ''}.png`;
        await page.screenshot({ path: join(screenshotDir, name) });
        await page.context().close();
    }
});
