// The page's edges: its Content-Security-Policy in force (in the page and, as a header, in its
// workers), and a slow language file that must not undo a later pick.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { openPage, serveHolding, sharedSiteAndBrowser, siteDir, takeViolations, versioned } from './support.mjs';

const shared = sharedSiteAndBrowser();

test('the policy refuses an inline script and style, and the check sees it', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.ranInline = true;';
        document.head.append(script);
        const style = document.createElement('style');
        style.textContent = 'body { display: none; }';
        document.head.append(style);
    });
    assert.equal(await page.evaluate(() => window.ranInline), undefined);
    assert.equal(await page.isVisible('#CalculateBtn'), true);
    // Reported by the page (and again by the browser to the server): the script and the style.
    const seen = [];
    const both = () => ['script-src', 'style-src'].every((directive) => seen.some((text) => text.includes(directive)));
    for (let tries = 0; tries < 100 && !both(); ++tries) {
        await page.waitForTimeout(50);
        seen.push(...takeViolations());
    }
    assert.ok(both(), seen.join('\n'));
    await page.waitForTimeout(500); // the browser's own reports, which come later, taken out too
    takeViolations();
    await page.context().close();
});

test('the policy is sent as a header too, for the workers, with what only a header can say', async () => {
    const worker = await versioned('engine/engine-worker.js');
    const response = await fetch(shared.site.url.replace('localhost', '127.0.0.1') + worker);
    const page = await readFile(join(siteDir, 'index.html'), 'utf8');
    const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(page)[1];
    const header = response.headers.get('content-security-policy');
    assert.ok(header.startsWith(`${meta}; frame-ancestors 'none'`), header);
    assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    assert.equal(response.headers.get('referrer-policy'), 'no-referrer');
});

test('the language picked last wins, however late the first one\'s texts arrive', async () => {
    const french = JSON.parse(await readFile(join(siteDir, await versioned('i18n/fr.json')), 'utf8'));
    const slow = await serveHolding('/de.json');
    try {
        const page = await openPage(shared.browser, slow.url);
        await page.selectOption('#language-choice', 'de');
        await page.selectOption('#language-choice', 'fr');
        await page.waitForFunction(() => document.documentElement.lang === 'fr');
        // The German texts now arrive; the page must not take them. Once they have been read (a
        // read of the same file asked for after them ends after them), the page has had its turn.
        const arrived = page.waitForEvent('requestfinished', (request) => request.url().endsWith('/de.json'));
        slow.release();
        await arrived;
        await page.evaluate(async (german) => {
            await (await fetch(german, { cache: 'no-store' })).json();
            await new Promise((resolve) => setTimeout(resolve, 0));
        }, await versioned('i18n/de.json'));
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
        assert.equal(await page.textContent('#CalculateBtn'), french.TForm1.Calculate);
        assert.equal(await page.inputValue('#language-choice'), 'fr');
        assert.equal(await page.evaluate(() => localStorage.getItem('pellowind.language')), 'fr');
        await page.context().close();
    } finally {
        await slow.stop();
    }
});

test('the engine leaves no names in the page\'s global scope, and its worker converts', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    // Every name the global scope holds, a top-level const of a classic script's included.
    const names = ['UNITS', 'BOXES', 'bindEngine', 'instantiateEngine', 'createPellowindEngine', 'module'];
    const defined = `[${names.map((name) => `typeof ${name}`).join(', ')}]` +
        `.map((type, i) => type === 'undefined' ? '' : ${JSON.stringify(names)}[i]).filter(Boolean)`;
    assert.deepEqual(await page.evaluate(defined), []);
    // A long paste, converted by the worker (a module worker, the engine imported into it).
    const workers = [];
    page.on('worker', (worker) => workers.push(worker));
    await page.click('#FromYards');
    await page.keyboard.insertText(`${'0'.repeat(5000)}2.75`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
    assert.equal(await page.inputValue('#RoundedYards'), '2 3/4');
    assert.equal(workers.length, 1);
    assert.deepEqual(await workers[0].evaluate(defined), []);
    await page.context().close();
});
