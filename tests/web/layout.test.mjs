// Phones and desktops: no sideways scrolling, every caption whole, the longest texts the engine
// writes whole in every box, large enough text and touch targets, a text keyboard, zoom allowed.
// Leaves a screenshot of each size for a person to look at.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { before, test } from 'node:test';
import {
    allBoxes, boxesChangedFrom, entryBoxes, openPage, screenshotDir, sharedSiteAndBrowser, typeInto,
} from './support.mjs';

// A phone in each of the page's languages (the longer translated captions among them), and a
// desktop in English and German; the language is the browser's.
const phone = { width: 360, height: 640 };
const desktop = { width: 1280, height: 800 };
const layouts = [
    ...['en', 'de', 'fr', 'es', 'it', 'nl'].map((language) => ({ language, ...phone })),
    { language: 'en', ...desktop },
    { language: 'de', ...desktop },
];

const shared = sharedSiteAndBrowser();
before(async () => {
    await mkdir(screenshotDir, { recursive: true });
});

// The engine's widest texts for both separators, and scientific ones of the widest kind.
async function longestTexts(page) {
    const widest = await page.evaluate(async () => {
        const { startEngine } = await import('./engine/engine-client.js');
        const engine = await startEngine(new URL('engine/', location.href).href);
        return [...await engine.widestTexts('.'), ...await engine.widestTexts(',')];
    });
    assert.ok(widest.length >= 2);
    return [...widest, '-3,42935525034292E-302', '-3.42935525034292E-302'];
}

for (const size of layouts) {
    test(`${size.width}×${size.height} in ${size.language}: everything whole and within reach`, async () => {
        const page = await openPage(shared.browser, shared.site.url,
            { viewport: { width: size.width, height: size.height }, locale: size.language });
        assert.equal(await page.getAttribute('html', 'lang'), size.language);
        const layout = await page.evaluate((ids) => {
            const rect = (element) => element.getBoundingClientRect();
            const visible = (element) => element.getClientRects().length > 0;
            const captions = [...document.querySelectorAll('.unit, .head, .sub, button, h1, label')].filter(visible);
            return {
                pageWidth: document.documentElement.scrollWidth,
                viewport: window.innerWidth,
                cutCaptions: captions.filter((element) => element.scrollWidth > element.clientWidth
                    || rect(element).right > window.innerWidth || rect(element).left < 0)
                    .map((element) => element.textContent),
                smallText: ids.filter((id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize) < 16),
                smallTargets: [...ids.map((id) => document.getElementById(id)), ...document.querySelectorAll('form button')]
                    .filter(visible).filter((element) => rect(element).width < 44 || rect(element).height < 44)
                    .map((element) => element.id),
                viewportMeta: document.querySelector('meta[name=viewport]').content,
            };
        }, allBoxes);
        assert.ok(layout.pageWidth <= layout.viewport, `page ${layout.pageWidth} px wide in ${layout.viewport}`);
        assert.deepEqual(layout.cutCaptions, []);
        assert.deepEqual(layout.smallText, []);
        assert.deepEqual(layout.smallTargets, []);
        assert.doesNotMatch(layout.viewportMeta, /user-scalable|maximum-scale/);

        const cut = await page.evaluate(({ ids, texts }) => {
            const found = [];
            for (const id of ids) {
                const box = document.getElementById(id);
                const kept = box.value;
                for (const text of texts) {
                    box.value = text;
                    if (box.scrollWidth > box.clientWidth)
                        found.push(`${id}: ${text}`);
                }
                box.value = kept;
            }
            return found;
        }, { ids: allBoxes, texts: await longestTexts(page) });
        assert.deepEqual(cut, []);

        await typeInto(page, 'FromYards', '2 3/4');
        await page.keyboard.press('Enter');
        await boxesChangedFrom(page, ['2 3/4', '', '', '', '', '', '', '']);
        await page.screenshot({ path: join(screenshotDir, `page-${size.language}-${size.width}x${size.height}.png`), fullPage: true });
    });
}

test('the entry boxes bring up a text keyboard, on which "2 3/4" and "1½" can be typed', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    const kinds = await page.evaluate((ids) => ids.map((id) => {
        const box = document.getElementById(id);
        return `${box.type} ${box.inputMode} ${box.readOnly}`;
    }), entryBoxes);
    assert.deepEqual(kinds, entryBoxes.map(() => 'text text false'));
});
