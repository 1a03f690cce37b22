// The shop's settings on the page: closed until set; once a step is set, one more line under the
// rows says what to buy, in view with the entry on a phone at 360×640; the cost beside the
// currency's symbol where the language puts it, the engine's digits as they are; the settings
// remembered on the device and carried in the address; a price or a minimum that does not read
// reported against its own field. Leaves screenshots in English and German.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { before, test } from 'node:test';
import {
    axeViolations, boxShows, hiddenFromView, openPage, phoneOptions, screenshotDir, sharedSiteAndBrowser, tap,
} from './support.mjs';

const shared = sharedSiteAndBrowser();
before(async () => {
    await mkdir(screenshotDir, { recursive: true });
});

const portrait = { width: 360, height: 640 };

// The shop's fields set as a person sets them: the fold opened, the step picked, the rest typed.
async function setShop(page, { step, minimum = '', price = '', digits = '2', currency = '' }) {
    if (!(await page.locator('#Shop').evaluate((fold) => fold.open)))
        await page.click('#ShopSummary');
    await page.selectOption('#ShopStep', step);
    await page.fill('#ShopMinimum', minimum);
    await page.fill('#ShopPrice', price);
    await page.selectOption('#ShopDigits', digits);
    await page.fill('#ShopCurrency', currency);
}

const buyLine = (page) => page.locator('#BuyLine');

async function buyLineShows(page, text) {
    await page.waitForFunction((wanted) => {
        const line = document.getElementById('BuyLine');
        return !line.hidden && line.textContent === wanted;
    }, text);
}

test('closed and without a line until a step is set', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.fill('#FromYards', '2 3/4');
    await boxShows(page, 'Roundedcm', '251.5');
    assert.equal(await page.locator('#Shop').evaluate((fold) => fold.open), false);
    assert.equal(await buyLine(page).isHidden(), true);
    assert.deepEqual(page.errors, []);
});

test('the worked examples, as the engine buys them', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    const rows = [
        { box: 'FromYards', text: '2 3/4', shop: { step: '6' }, line: 'Buy 2.75 m (11 × 25 cm)' },
        { box: 'FromMetres', text: '1', shop: { step: '0' }, line: 'Buy 1 1/8 yd (9 × 1/8 yd)' },
        { box: 'FromInches', text: '36', shop: { step: '1' }, line: 'Buy 1 yd (4 × 1/4 yd)' },
        { box: 'FromCentimetres', text: '640.08252', shop: { step: '1' },
            line: 'Buy 7 yd (28 × 1/4 yd)' },
        { box: 'FromMetres', text: '16.1', shop: { step: '5' }, line: 'Buy 16.1 m (161 × 10 cm)' },
        { box: 'FromCentimetres', text: '30', shop: { step: '5', minimum: '50' },
            line: 'Buy 0.5 m (5 × 10 cm)' },
        { box: 'FromMetres', text: '2.75', shop: { step: '6', price: '5.02', currency: 'USD' },
            line: 'Buy 2.75 m (11 × 25 cm) for $13.81' },
        { box: 'FromMetres', text: '2.75', shop: { step: '6', price: '14.99' },
            line: 'Buy 2.75 m (11 × 25 cm) for 41.22' },
    ];
    for (const row of rows) {
        await setShop(page, row.shop);
        await page.fill(`#${row.box}`, row.text);
        await buyLineShows(page, row.line);
    }
    assert.deepEqual(page.errors, []);
});

// The engine's digits kept as they are, the currency's symbol and spacing where each language
// puts them, in the browser's own Intl.
test('the cost beside the currency as each language writes it', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    const rows = [
        ['41.22', 'USD', 'en', '$41.22'],
        ['41,22', 'EUR', 'de', '41,22\u00A0€'],
        ['41,22', 'EUR', 'fr', '41,22\u00A0€'],
        ['41,22', 'EUR', 'nl', '€\u00A041,22'],
        ['1234567.89', 'USD', 'en', '$1234567.89'],
        ['4123', 'JPY', 'en', '¥4123'],
        ['12.500', 'KWD', 'en', 'KWD\u00A012.500'],
        ['41.2', 'GBP', 'en', '£41.2'],
        ['41.22', '', 'en', '41.22'],
        ['41.22', 'E1', 'en', null],
    ];
    const shown = await page.evaluate(async (list) => {
        const { costWithCurrency } = await import(new URL('shop.js', document.querySelector('script[type="module"]').src).href);
        return list.map(([cost, currency, language]) => costWithCurrency(cost, currency, language));
    }, rows);
    assert.deepEqual(shown, rows.map((row) => row[3]));
});

test('a price or a minimum that does not read is reported at its own field', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await setShop(page, { step: '5', price: '1,299.50' });
    await page.fill('#FromMetres', '1');
    await page.waitForFunction(() => !document.getElementById('ShopPriceError').hidden);
    assert.equal(await page.locator('#ShopPriceError').textContent(),
        'Not a price: digits with up to four decimals, no thousands separator.');
    assert.equal(await page.locator('#ShopPrice').getAttribute('aria-invalid'), 'true');
    assert.equal(await page.locator('#ShopMinimum').getAttribute('aria-invalid'), null);
    assert.equal(await buyLine(page).isHidden(), true);
    // The open fold with its message, as a screen reader and a keyboard meet it.
    assert.deepEqual(await axeViolations(page), []);

    await page.fill('#ShopPrice', '12');
    await page.fill('#ShopMinimum', '55');
    await page.waitForFunction(() => !document.getElementById('ShopMinimumError').hidden);
    assert.equal(await page.locator('#ShopMinimumError').textContent(),
        'Not a whole number of steps of 10 cm.');
    assert.equal(await page.locator('#ShopPrice').getAttribute('aria-invalid'), null);

    await page.fill('#ShopMinimum', '50');
    await page.fill('#ShopCurrency', 'EU');
    await page.waitForFunction(() => !document.getElementById('ShopCurrencyError').hidden);
    await page.fill('#ShopCurrency', 'EUR');
    await buyLineShows(page, 'Buy 1 m (10 × 10 cm) for €12.00');
    // The entry itself is left as typed.
    assert.equal(await page.locator('#FromMetres').inputValue(), '1');
    assert.deepEqual(page.errors, []);
});

test('remembered on the device and carried in the address', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await setShop(page, { step: '0', minimum: '1 1/2', price: '12', currency: 'GBP' });
    await page.fill('#FromYards', '1/8');
    await buyLineShows(page, 'Buy 1 1/2 yd (12 × 1/8 yd) for £18.00');
    const address = new URL(await page.evaluate(() => location.href));
    const fields = new URLSearchParams(address.hash.slice(1));
    assert.equal(fields.get('sold'), '1/8yd');
    assert.equal(fields.get('min'), '1 1/2');
    assert.equal(fields.get('price'), '12');
    assert.equal(fields.get('cur'), 'GBP');

    // A reload keeps them, from the device.
    await page.goto(shared.site.url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    assert.equal(await page.locator('#ShopStep').inputValue(), '0');
    assert.equal(await page.locator('#ShopPrice').inputValue(), '12');

    // The address's settings win in another browser's fresh profile.
    const other = await openPage(shared.browser, address.href);
    await buyLineShows(other, 'Buy 1 1/2 yd (12 × 1/8 yd) for £18.00');
    assert.equal(await other.locator('#ShopCurrency').inputValue(), 'GBP');
    assert.deepEqual([...page.errors, ...other.errors], []);
});

// The line and the entry together on a phone, in English and German, the cost where each
// language places the euro sign.
for (const { language, separator, price, line } of [
    { language: 'en', separator: '.', price: '14.99',
        line: 'Buy 2.75 m (11 × 25 cm) for €41.22' },
    { language: 'de', separator: ',', price: '14,99',
        line: 'Kaufen: 2,75 m (11 × 25 cm) für 41,22\u00A0€' },
]) {
    test(`360×640 in ${language}: what to buy is in view with the entry`, async () => {
        const page = await openPage(shared.browser, shared.site.url,
            phoneOptions(portrait, { locale: language }));
        await setShop(page, { step: '6', price, currency: 'EUR' });
        // Back up to the rows from the fold, as a thumb scrolls.
        await page.evaluate(() => window.scrollTo(0, 0));
        await tap(page, '#FromYards');
        await page.keyboard.type('2 3/4');
        await boxShows(page, 'Roundedcm', `251${separator}5`);
        await buyLineShows(page, line);
        await page.evaluate(() => window.scrollTo(0, 0));
        assert.deepEqual(await hiddenFromView(page, ['FromYards', 'BuyLine']), []);
        await page.screenshot({ path: join(screenshotDir, `shop-360x640-${language}.png`) });
        assert.deepEqual(page.errors, []);
    });
}
