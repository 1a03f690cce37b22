// axe-core on the form as it opens, with the error box up, and with results in the boxes; the
// boxes named by row and column for a screen reader.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { allBoxes, axeViolations, openPage, sharedSiteAndBrowser, typeInto } from './support.mjs';

const shared = sharedSiteAndBrowser();

test('no violation on the form, with results, and with the error box up', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    assert.deepEqual(await axeViolations(page), []);
    await typeInto(page, 'FromYards', '2 3/4');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
    assert.deepEqual(await axeViolations(page), []);
    await typeInto(page, 'FromMetres', 'abc');
    await page.keyboard.press('Enter');
    await page.getByRole('alertdialog').waitFor();
    assert.deepEqual(await axeViolations(page), []);
});

test('each box is named by its row and column, the rounded-up ones readable and not disabled', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    const names = ['Yards, exact', 'Inches, exact', 'Metres, exact', 'Centimetres, exact',
        'Yards, rounded up', 'Inches, rounded up', 'Metres, rounded up', 'Centimetres, rounded up'];
    const found = [];
    for (const name of names) {
        const box = page.getByRole('textbox', { name, exact: true });
        found.push(`${await box.getAttribute('id')} ${await box.isDisabled()}`);
    }
    assert.deepEqual(found, allBoxes.map((id) => `${id} false`));
    const alert = await page.evaluate(() => {
        const dialog = document.getElementById('ErrorBox');
        return `${dialog.getAttribute('role')} ${dialog.getAttribute('aria-describedby')}`;
    });
    assert.equal(alert, 'alertdialog ErrorText ErrorHint');
});
