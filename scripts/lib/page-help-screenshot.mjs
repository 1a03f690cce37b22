// The page's help pictures, taken in Chromium (scripts/page-help-screenshot runs this):
//   node page-help-screenshot.mjs SITE_DIR OUT_DIR
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { startServer } from './static-server.mjs';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [site, out] = process.argv.slice(2);
const locales = { en: 'en-US', de: 'de-DE', fr: 'fr-FR', es: 'es-ES', it: 'it-IT', nl: 'nl-NL' };
const server = await startServer(site, 0);
const url = `http://localhost:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless=new', '--no-sandbox'] });

async function picture(language, kind, scale) {
    const phone = kind === 'phone';
    const context = await browser.newContext({
        locale: locales[language], deviceScaleFactor: scale, colorScheme: 'light',
        ...(phone ? { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true }
            : { viewport: { width: 1024, height: 700 } }),
    });
    const page = await context.newPage();
    await page.goto(url);
    await page.locator('#status').waitFor({ state: 'hidden' });
    await page.locator('#language-choice').waitFor();
    const box = await page.locator('#FromYards').boundingBox();
    if (phone)
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    else
        await page.click('#FromYards');
    await page.keyboard.type('2 3/4');
    await page.waitForFunction(() => document.getElementById('Roundedcm').value !== '');
    const suffix = `${language === 'en' ? '' : `_${language}`}${scale === 2 ? '@2x' : ''}`;
    const path = join(out, `page-${kind}${suffix}.png`);
    if (phone) {
        await page.screenshot({ path });
    } else {
        // Typing pauses, so the conversion is in the list; the picture shows the form and the list.
        await page.waitForFunction(() => document.querySelectorAll('#HistoryList li').length > 0);
        await page.evaluate(() => document.activeElement.blur());
        const area = await page.evaluate(() => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            const list = document.getElementById('History').getBoundingClientRect();
            return { x: form.left - 8, y: form.top - 8, width: form.width + 16, height: list.bottom - form.top + 16 };
        });
        await page.screenshot({ path, clip: area });
    }
    await context.close();
}

for (const language of Object.keys(locales))
    for (const kind of ['phone', 'desktop'])
        for (const scale of [1, 2])
            await picture(language, kind, scale);
await browser.close();
server.close();
