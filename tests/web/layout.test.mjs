// Phones and desktops: no sideways scrolling, every caption whole, the longest texts the engine
// writes whole in every box, large enough text and touch targets, a text keyboard, zoom allowed.
// Leaves a screenshot of each size for a person to look at.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { before, test } from 'node:test';
import {
    allBoxes, boxesChangedFrom, chromiumOptions, entryBoxes, openPage, screenshotDir, sharedSiteAndBrowser,
    typeInto, watchPolicy,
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
        const { startEngine } = await import(new URL('engine/engine-client.js', document.querySelector('script[type="module"]').src).href);
        const engine = await startEngine(new URL('engine/', document.querySelector('script[type="module"]').src).href);
        return [...await engine.widestTexts('.'), ...await engine.widestTexts(',')];
    });
    assert.ok(widest.length >= 2);
    return [...widest, '-3,42935525034292E-302', '-3.42935525034292E-302'];
}

// The texts of `texts` that some box shows cut: each text put in all eight boxes at once, the
// rows then fitted to them as the page fits them after a conversion.
function cutTexts(page, texts) {
    return page.evaluate(({ ids, list }) => {
        const found = [];
        for (const text of list) {
            for (const id of ids)
                document.getElementById(id).value = text;
            window.dispatchEvent(new Event('resize'));
            for (const id of ids) {
                const box = document.getElementById(id);
                if (box.scrollWidth > box.clientWidth + 1)
                    found.push(`${id}: ${text}`);
            }
        }
        for (const id of ids)
            document.getElementById(id).value = '';
        window.dispatchEvent(new Event('resize'));
        return found;
    }, { ids: allBoxes, list: texts });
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

        assert.deepEqual(await cutTexts(page, await longestTexts(page)), []);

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

// A browser set to a minimum font of 24 px (as people with low vision set it): Chromium's own
// setting, in a profile of the test's own.
async function minimumFontPage(url) {
    const profile = await mkdtemp(join(tmpdir(), 'pellowind-profile-'));
    await mkdir(join(profile, 'Default'));
    await writeFile(join(profile, 'Default', 'Preferences'),
        JSON.stringify({ webkit: { webprefs: { minimum_font_size: 24, minimum_logical_font_size: 24 } } }));
    const context = await watchPolicy(await chromium.launchPersistentContext(profile, {
        ...chromiumOptions,
        viewport: { width: 360, height: 640 },
    }));
    const page = await context.newPage();
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    return { context, page, profile };
}

test('at a 24 px minimum font on a phone the longest texts are whole, or end in a visible ellipsis', async () => {
    const { context, page, profile } = await minimumFontPage(shared.site.url);
    try {
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('FromYards')).fontSize), '24px');
        for (const text of ['-3.42935525034292E-302', '-2147483647 7/8']) {
            await page.click('#FromYards', { clickCount: 3 });
            await page.keyboard.type(text);
            await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
            // Away from the box, as a person looks at the result; a focused box shows its caret.
            await page.click('#Label4');
            const silentlyCut = await page.evaluate((ids) => ids.filter((id) => {
                const box = document.getElementById(id);
                return box.scrollWidth > box.clientWidth + 1 && getComputedStyle(box).textOverflow !== 'ellipsis';
            }), allBoxes);
            assert.deepEqual(silentlyCut, [], text);
            const width = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(width <= 360, `page ${width} px wide`);
            const cutCaptions = await page.evaluate(() => [...document.querySelectorAll('.head, .unit, button')]
                .filter((element) => element.getClientRects().length > 0
                    && (element.scrollWidth > element.clientWidth + 1 || element.getBoundingClientRect().right > 360))
                .map((element) => element.textContent));
            assert.deepEqual(cutCaptions, [], text);
        }
        await page.screenshot({ path: join(screenshotDir, 'page-en-360x640-minimum-font-24.png'), fullPage: true });
    } finally {
        await context.close();
        await rm(profile, { recursive: true, force: true });
    }
});
