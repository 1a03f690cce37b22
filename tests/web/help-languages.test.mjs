// The help on the page (Help, F1, links, Back, Esc, beside or over the form, offline) and the six
// languages with the separator (from the browser, or picked, each pick leaving the other alone
// and remembered). Leaves screenshots of every language at phone size and of English and German
// at desktop size for a person to look at.
import assert from 'node:assert/strict';
import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
    axeViolations, boxesChangedFrom, focusedId, launch, openPage, readBoxes, screenshotDir, serve,
    siteCopy, siteDir, typeInto, versioned,
} from './support.mjs';

const phone = { width: 360, height: 640 };
const desktop = { width: 1280, height: 800 };
const locales = { en: 'en-US', de: 'de-DE', fr: 'fr-FR', es: 'es-ES', it: 'it-IT', nl: 'nl-NL' };

let site;
let browser;
before(async () => {
    site = await serve();
    browser = await launch();
    await mkdir(screenshotDir, { recursive: true });
});
after(async () => {
    await browser?.close();
    await site?.stop();
});

const dictionary = async (language) => (language === 'en' ? {} : JSON.parse(
    await readFile(join(siteDir, await versioned(`i18n/${language}.json`)), 'utf8')));
const siteManifest = async (name) => JSON.parse(await readFile(join(siteDir, name), 'utf8'));
const helpTopics = async (language) => JSON.parse(
    await readFile(join(siteDir, await versioned(`help/${language}.json`)), 'utf8'));

// The heading a topic shows first, which the help panel is named by.
const heading = (topic) => topic.html.match(/<h2>(.*?)<\/h2>/s)[1];

const helpTitle = (page) => page.evaluate(() =>
    (document.getElementById('help')?.open ? document.getElementById('help-title')?.textContent : null));

async function waitForTopic(page, title) {
    await page.waitForFunction((wanted) => document.getElementById('help')?.open
        && document.getElementById('help-title')?.textContent === wanted, title);
}

// What of the help and its buttons does not fit: wider than the help, cut captions, sideways
// scrolling of the page.
function helpFit(page) {
    return page.evaluate(() => {
        const help = document.getElementById('help');
        const bounds = help.getBoundingClientRect();
        const problems = [];
        if (document.documentElement.scrollWidth > window.innerWidth) problems.push('page scrolls sideways');
        if (help.scrollWidth > help.clientWidth) problems.push(`help ${help.scrollWidth} px in ${help.clientWidth}`);
        for (const element of help.querySelectorAll('img, table, button, h2, h3, p')) {
            const rect = element.getBoundingClientRect();
            if (rect.right > bounds.right + 0.5 || rect.left < bounds.left - 0.5
                || element.scrollWidth > element.clientWidth + 1)
                problems.push(`${element.tagName} ${element.textContent.slice(0, 30)}`);
        }
        return problems;
    });
}

describe('help', () => {
    test('Help opens the contents, links lead to topics, Back returns, Esc closes and gives the focus back', async () => {
        const page = await openPage(browser, site.url);
        const topics = await helpTopics('en');
        await page.click('#HelpBtn');
        await waitForTopic(page, heading(topics.contents));
        await page.click('#help a[href="?help=1600"]');
        await waitForTopic(page, heading(topics['1600']));
        await page.click('#help a[href="?help=1000"]');
        await waitForTopic(page, heading(topics['1000']));
        await page.getByRole('button', { name: 'Back' }).click();
        await waitForTopic(page, heading(topics['1600']));
        await page.getByRole('button', { name: 'Contents' }).click();
        await waitForTopic(page, heading(topics.contents));
        await page.keyboard.press('Escape');
        assert.equal(await helpTitle(page), null);
        assert.equal(await focusedId(page), 'HelpBtn');
        await page.context().close();
    });

    test('F1 opens the topic of the converter window from a box, and Esc closes it', async () => {
        const page = await openPage(browser, site.url);
        await typeInto(page, 'FromMetres', '1');
        await page.keyboard.press('F1');
        await waitForTopic(page, heading((await helpTopics('en'))['1000']));
        await page.keyboard.press('Escape');
        assert.equal(await helpTitle(page), null);
        assert.equal(await focusedId(page), 'FromMetres');
        assert.equal((await readBoxes(page))[2], '1');
        await page.context().close();
    });

    test('on a desktop the help stands beside the form, which stays usable, and Esc closes an error box first', async () => {
        const page = await openPage(browser, site.url, { viewport: desktop });
        const contents = heading((await helpTopics('en')).contents);
        await page.click('#HelpBtn');
        await waitForTopic(page, contents);
        const overlap = await page.evaluate(() => {
            const help = document.getElementById('help').getBoundingClientRect();
            const form = document.getElementById('Form1').getBoundingClientRect();
            return form.right > help.left;
        });
        assert.equal(overlap, false);
        await typeInto(page, 'FromYards', 'abc');
        await page.keyboard.press('Enter');
        await page.getByRole('alertdialog').waitFor();
        await page.keyboard.press('Escape');
        await page.getByRole('alertdialog').waitFor({ state: 'hidden' });
        assert.equal(await helpTitle(page), contents);
        await page.keyboard.press('Escape');
        assert.equal(await helpTitle(page), null);
        await page.context().close();
    });

    test('on a phone the help covers the form and every topic fits its width in every language, the picture too', async () => {
        for (const [language, locale] of Object.entries(locales)) {
            const page = await openPage(browser, site.url, { viewport: phone, locale });
            const topics = await helpTopics(language);
            await page.click('#HelpBtn');
            for (const [key, topic] of Object.entries(topics)) {
                await page.evaluate(async (target) => (await import(new URL('help.js', document.querySelector('script[type="module"]').src).href)).openHelp(target), key);
                await waitForTopic(page, heading(topic));
                assert.deepEqual(await helpFit(page), [], `${language} ${key}`);
            }
            await page.evaluate(async () => (await import(new URL('help.js', document.querySelector('script[type="module"]').src).href)).openHelp('1000'));
            await waitForTopic(page, heading(topics['1000']));
            const picture = await page.evaluate(async () => {
                const image = document.querySelector('#help img');
                await image.decode();
                return { width: image.getBoundingClientRect().width,
                    room: document.querySelector('#help .help-topic').clientWidth,
                    shown: [...document.querySelectorAll('#help img')].map((each) => each.getAttribute('src')) };
            });
            assert.ok(picture.width > 0 && picture.width <= picture.room, `${language}: ${picture.width} px in ${picture.room}`);
            // The page's help shows the page, at phone and desktop width, in the page's language.
            const own = language === 'en' ? '' : `_${language}`;
            assert.deepEqual(picture.shown, [await versioned(`help/page-phone${own}.png`),
                await versioned(`help/page-desktop${own}.png`)].map((path) => new URL(path, site.url).href));
            const helpWidth = await page.evaluate(() => document.getElementById('help').getBoundingClientRect().width);
            assert.equal(helpWidth, phone.width);
            await page.context().close();
        }
    });

    for (const size of [phone, desktop]) {
        test(`axe-core finds no violation in the help at ${size.width}×${size.height}`, async () => {
            const page = await openPage(browser, site.url, { viewport: size, locale: 'de-DE' });
            const topics = await helpTopics('de');
            await page.click('#HelpBtn');
            await waitForTopic(page, heading(topics.contents));
            assert.deepEqual(await axeViolations(page), []);
            await page.click('#help a[href="?help=1000"]');
            await waitForTopic(page, heading(topics['1000']));
            assert.deepEqual(await axeViolations(page), []);
            await page.context().close();
        });
    }

    test('with the server stopped, the help opens as before', async () => {
        const copy = await serve(await siteCopy());
        const page = await openPage(browser, copy.url, { locale: 'fr-FR' });
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller)
                await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        });
        await copy.stop();
        await page.reload();
        await page.locator('#status').waitFor({ state: 'hidden' });
        await page.keyboard.press('F1');
        await waitForTopic(page, heading((await helpTopics('fr'))['1000']));
        assert.equal(await page.evaluate(() => document.querySelector('#help img').naturalWidth > 0), true);
        await page.context().close();
    });
});

describe('languages', () => {
    for (const [language, locale] of Object.entries(locales)) {
        test(`${locale}: the page in ${language}, its captions whole at 360×640`, async () => {
            const texts = await dictionary(language);
            const page = await openPage(browser, site.url, { viewport: phone, locale });
            await page.locator('#language-choice').waitFor();
            const shown = await page.evaluate(() => ({
                lang: document.documentElement.lang,
                title: document.title,
                calculate: document.getElementById('CalculateBtn').textContent,
                caption: document.querySelector('label[for="language-choice"]').textContent,
                manifest: document.querySelector('link[rel="manifest"]').getAttribute('href'),
                cut: [...document.querySelectorAll('label, button, .head, .sub, .unit, select')]
                    .filter((element) => element.getClientRects().length > 0)
                    .filter((element) => element.scrollWidth > element.clientWidth
                        || element.getBoundingClientRect().right > window.innerWidth)
                    .map((element) => element.textContent.slice(0, 40)),
                // A list narrower than its longest option shows that option cut, without
                // overflowing: its width unbounded must be the width it has.
                cutChoices: [...document.querySelectorAll('select')].filter((select) => {
                    const width = select.getBoundingClientRect().width;
                    select.style.maxWidth = 'none';
                    const natural = select.getBoundingClientRect().width;
                    select.style.maxWidth = '';
                    return natural > width + 0.5;
                }).map((select) => select.selectedOptions[0].textContent),
                pageWidth: document.documentElement.scrollWidth,
            }));
            assert.equal(shown.lang, language);
            // The title is the installed app's name in the page's language, and the English one
            // the page names before any script ran.
            const english = await siteManifest('manifest.webmanifest');
            assert.equal(shown.title, texts.Page?.[english.name] ?? english.name);
            assert.equal(shown.title, (await siteManifest(shown.manifest)).name);
            assert.equal(shown.calculate, texts.TForm1?.Calculate ?? 'Calculate');
            assert.equal(shown.caption, texts.Page?.Language ?? 'Language');
            assert.equal(shown.manifest, `manifest_${language}.webmanifest`);
            assert.deepEqual(shown.cut, []);
            assert.deepEqual(shown.cutChoices, []);
            assert.ok(shown.pageWidth <= phone.width);
            await page.screenshot({ path: join(screenshotDir, `page-${language}-360x640.png`), fullPage: true });

            const topics = await helpTopics(language);
            await page.click('#HelpBtn');
            await waitForTopic(page, heading(topics.contents));
            await page.click('#help a[href="?help=1600"]');
            await waitForTopic(page, heading(topics['1600']));
            assert.deepEqual(await helpFit(page), []);
            await page.screenshot({ path: join(screenshotDir, `help-${language}-360x640.png`) });
            await page.context().close();
        });
    }

    for (const language of ['en', 'de']) {
        test(`${locales[language]} at 1280×800, with the help open`, async () => {
            const page = await openPage(browser, site.url, { viewport: desktop, locale: locales[language] });
            await page.locator('#language-choice').waitFor();
            await typeInto(page, 'FromYards', language === 'de' ? '2,75' : '2.75');
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
            await page.screenshot({ path: join(screenshotDir, `page-${language}-1280x800.png`) });
            await page.keyboard.press('F1');
            await page.waitForFunction(() => document.getElementById('help')?.open);
            assert.deepEqual(await helpFit(page), []);
            await page.screenshot({ path: join(screenshotDir, `help-${language}-1280x800.png`) });
            await page.context().close();
        });
    }

    test('a German browser: "2,75" reads, the captions and the separator picker say so in German', async () => {
        const page = await openPage(browser, site.url, { locale: 'de-DE' });
        await page.locator('#separator-choice').waitFor();
        await page.waitForFunction(() => !document.getElementById('separator-choice').options[0].text.includes('…'));
        const texts = await dictionary('de');
        assert.equal(await page.locator('label[for="FromYards"]').textContent(), texts.TForm1.Yards);
        assert.equal(await page.locator('#separator-choice option:checked').textContent(),
            texts.Page["As the browser's language (%1)"].replace('%1', '2,75'));
        await typeInto(page, 'FromYards', '2,75');
        await page.keyboard.press('Enter');
        const boxes = await boxesChangedFrom(page, ['2,75', '', '', '', '', '', '', '']);
        assert.deepEqual(boxes, ['2,75', '99', '2,5146099', '251,46099', '2 3/4', '99 ', '2,6', '251,5']);
        await page.context().close();
    });

    test('picking a language leaves the separator, picking a separator leaves the language, and both are remembered', async () => {
        const page = await openPage(browser, site.url, { locale: 'en-GB' });
        const de = await dictionary('de');
        await page.locator('#language-choice').selectOption('de');
        await page.waitForFunction(() => document.documentElement.lang === 'de');
        assert.equal(await page.locator('#CalculateBtn').textContent(), de.TForm1.Calculate);
        await typeInto(page, 'FromYards', '2.75');
        await page.keyboard.press('Enter');
        assert.equal((await boxesChangedFrom(page, ['2.75', '', '', '', '', '', '', '']))[2], '2.5146099');

        await page.locator('#separator-choice').selectOption(',');
        await page.click('#ClearBtn');
        await typeInto(page, 'FromYards', '2,75');
        await page.keyboard.press('Enter');
        assert.equal((await boxesChangedFrom(page, ['2,75', '', '', '', '', '', '', '']))[2], '2,5146099');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');

        await page.reload();
        await page.locator('#status').waitFor({ state: 'hidden' });
        await page.locator('#language-choice').waitFor();
        assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
            document.getElementById('language-choice').value, document.getElementById('separator-choice').value]),
        ['de', 'de', ',']);
        await typeInto(page, 'FromMetres', '0,9144036');
        await page.keyboard.press('Enter');
        assert.equal((await boxesChangedFrom(page, ['', '', '0,9144036', '', '', '', '', '']))[0], '1');

        // Back to the browser's choices: English, and its point.
        await page.locator('#language-choice').selectOption('');
        await page.locator('#separator-choice').selectOption('');
        await page.waitForFunction(() => document.documentElement.lang === 'en');
        await page.click('#ClearBtn');
        await typeInto(page, 'FromYards', '2.75');
        await page.keyboard.press('Enter');
        assert.equal((await boxesChangedFrom(page, ['2.75', '', '', '', '', '', '', '']))[1], '99');
        await page.context().close();
    });
});
