// How the user's shop sells, and the line of what to buy there: the shop's step, its minimum cut,
// its price of a yard or a metre, the cost's digits and the currency, in one small fold of the
// page that stays closed until a step is set; remembered on this device and carried in the page's
// address. Once a step is set the form shows one more line, what to buy in whole steps, with the
// count and the cost. The engine makes every text of it (bindEngine's buy); here they are only
// placed, the cost beside the currency's symbol where Intl.NumberFormat puts it.

import { UNITS } from './engine/box-names.js';
import { boxesOfForm } from './form.js';

// The shop's steps in the engine's order (the index is what the engine is given), as the address
// writes them.
export const steps = ['1/8yd', '1/4yd', '1/2yd', '1yd', '1cm', '10cm', '25cm', '50cm', '100cm'];
const stepNames = ['1/8 yd', '1/4 yd', '1/2 yd', '1 yd', '1 cm', '10 cm', '25 cm', '50 cm',
    '100 cm'];
const yardSteps = 4;
// The unit of the minimum cut: yards for the steps in yards, centimetres for the others.
const [yards, , , centimetres] = UNITS;
const storageKey = 'pellowind.shop';

// The settings: step an index of `steps` or null (no shop set), minimum and price as typed,
// digits 0 to 3, currency a code ("EUR") or ''.
const none = { step: null, minimum: '', price: '', digits: 2, currency: '' };
let settings = { ...none };

// The cost with the currency's symbol placed as the language writes it, the engine's digits kept
// as they are: the parts of a formatted amount with as many decimals, its number replaced by
// `cost`. Without a currency, `cost` alone; an unknown code gives null.
//   ('41.22', 'USD', 'en') -> '$41.22'    ('41,22', 'EUR', 'de') -> '41,22 €'
//   ('4123', 'JPY', 'ja') -> '￥4123'      ('41.22', 'XYZ1', 'en') -> null
export function costWithCurrency(cost, currency, language) {
    if (!currency)
        return cost;
    const decimals = (cost.match(/[^0-9]([0-9]+)$/) || ['', ''])[1].length;
    let parts;
    try {
        parts = new Intl.NumberFormat(language, {
            style: 'currency', currency, minimumFractionDigits: decimals,
            maximumFractionDigits: decimals,
        }).formatToParts(1);
    } catch {
        return null;
    }
    const number = new Set(['integer', 'group', 'decimal', 'fraction']);
    let text = '';
    let placed = false;
    for (const part of parts) {
        if (!number.has(part.type)) {
            text += part.value;
        } else if (!placed) {
            text += cost;
            placed = true;
        }
    }
    return text;
}

// The settings an address holds (#...&sold=25cm&min=50&price=14.99&dig=2&cur=EUR), or null when
// it names no step.
export function shopInAddress(fields) {
    const step = steps.indexOf(fields.get('sold') ?? '');
    if (step < 0)
        return null;
    const digits = Number(fields.get('dig') ?? 2);
    return {
        step,
        minimum: fields.get('min') ?? '',
        price: fields.get('price') ?? '',
        digits: [0, 1, 2, 3].includes(digits) ? digits : 2,
        currency: (fields.get('cur') ?? '').toUpperCase(),
    };
}

// Adds the settings in use to `fields` (URLSearchParams) for the address; nothing without a step.
export function addShopFields(fields) {
    if (settings.step === null)
        return;
    fields.set('sold', steps[settings.step]);
    if (settings.minimum)
        fields.set('min', settings.minimum);
    if (settings.price)
        fields.set('price', settings.price);
    if (settings.digits !== 2)
        fields.set('dig', String(settings.digits));
    if (settings.currency)
        fields.set('cur', settings.currency);
}

function stored() {
    try {
        return JSON.parse(localStorage.getItem(storageKey) ?? 'null');
    } catch {
        return null;
    }
}

function store() {
    try {
        if (settings.step === null)
            localStorage.removeItem(storageKey);
        else
            localStorage.setItem(storageKey, JSON.stringify(settings));
    } catch {
        // Storage turned off: the settings last as long as the page.
    }
}

let engine = null;
let tr = (context, source) => source;
let language = () => 'en';
let onSettingsChange = () => {};
let last = null; // the conversion the line was made for, { box, text, separator }
const element = (id) => document.getElementById(id);

const { unitOfBox } = boxesOfForm;

// Shows what the fields hold and names the minimum's unit and the price's length by the step.
function showSettings() {
    element('ShopStep').value = settings.step === null ? '' : String(settings.step);
    element('ShopMinimum').value = settings.minimum;
    element('ShopPrice').value = settings.price;
    element('ShopDigits').value = String(settings.digits);
    element('ShopCurrency').value = settings.currency;
    translateShop();
}

// `template` (a translation with %1, %2 …) into `target`, each value kept on one line.
function fill(target, template, values) {
    target.replaceChildren(...template.split(/(%\d)/).map((piece) => {
        const n = /^%(\d)$/.exec(piece)?.[1];
        if (!n || n > values.length)
            return piece;
        const value = document.createElement('span');
        value.className = 'whole';
        value.textContent = values[n - 1];
        return value;
    }));
}

// The fold's texts that depend on the step, in the page's language.
export function translateShop() {
    const yards = settings.step !== null && settings.step < yardSteps;
    element('ShopMinimumUnit').textContent = yards ? 'yd' : 'cm';
    element('ShopPriceLabel').textContent =
        tr('Page', yards ? 'Price of one yard' : 'Price of one metre');
    if (settings.step === null)
        element('ShopSummary').textContent = tr('Page', 'At the shop');
    else
        fill(element('ShopSummary'), tr('Page', 'At the shop: sold by %1'),
            [stepNames[settings.step]]);
    showPurchase(last);
}

// One field's message under it, or none ('').
function refuse(field, message) {
    const input = element(field);
    const note = element(`${field}Error`);
    note.textContent = message;
    note.hidden = message === '';
    if (message)
        input.setAttribute('aria-invalid', 'true');
    else
        input.removeAttribute('aria-invalid');
}

// The line of what to buy for `conversion` ({ box, text, separator }): hidden without a step, an
// entry that reads or settings that read. An entry too long to convert at once is bought in the
// worker, and its answer dropped if another conversion came meanwhile.
export function showPurchase(conversion) {
    last = conversion;
    if (settings.step === null || !engine || !conversion?.box || conversion.separator === null
        || conversion.text.trim() === '') {
        showAnswer(null);
        return;
    }
    const args = [unitOfBox[conversion.box], conversion.text, conversion.separator, settings.step,
        settings.minimum.trim(), settings.step < yardSteps ? yards : centimetres,
        settings.price.trim(), settings.digits];
    const answer = engine.buyAtOnce(...args);
    if (answer) {
        showAnswer(answer);
        return;
    }
    engine.buyInWorker(...args).then((later) => {
        if (last === conversion)
            showAnswer(later);
    }, () => {
        if (last === conversion)
            showAnswer(null);
    });
}

function showAnswer(answer) {
    const line = element('BuyLine');
    refuse('ShopMinimum', '');
    refuse('ShopPrice', '');
    refuse('ShopCurrency', '');
    if (answer?.refused?.field === 'minimum') {
        refuse('ShopMinimum', tr('Page', 'Not a whole number of steps of %1.',
            stepNames[settings.step]));
    } else if (answer?.refused) {
        refuse('ShopPrice',
            tr('Page', 'Not a price: digits with up to four decimals, no thousands separator.'));
    }
    const cost = answer?.buy?.cost
        ? costWithCurrency(answer.buy.cost, settings.currency, language())
        : '';
    if (cost === null)
        refuse('ShopCurrency', tr('Page', 'Not a currency code such as EUR or USD.'));
    if (!answer?.buy || cost === null) {
        line.hidden = true;
        return;
    }
    const { length, steps: count, step } = answer.buy;
    const bought = `${length} ${settings.step < yardSteps ? 'yd' : 'm'}`;
    if (cost)
        fill(line, tr('Page', 'Buy %1 (%2 × %3) for %4'), [bought, count, step, cost]);
    else
        fill(line, tr('Page', 'Buy %1 (%2 × %3)'), [bought, count, step]);
    line.hidden = false;
}

function readFields() {
    const step = element('ShopStep').value;
    settings = {
        step: step === '' ? null : Number(step),
        minimum: element('ShopMinimum').value,
        price: element('ShopPrice').value,
        digits: Number(element('ShopDigits').value),
        currency: element('ShopCurrency').value.trim().toUpperCase(),
    };
    store();
    translateShop();
    onSettingsChange();
}

// Starts the fold: `loaded` the engine's promise (engine-link.js), `texts` the page's tr,
// `currentLanguage` the page's language, `fromAddress` the settings the address holds (null for
// the ones stored), `changed` called after the user changes one.
export function startShop({ loaded, texts, currentLanguage, fromAddress, changed }) {
    tr = texts;
    language = currentLanguage;
    onSettingsChange = changed;
    settings = { ...none, ...(fromAddress ?? stored() ?? {}) };
    if (fromAddress)
        store();
    showSettings();
    element('Shop').open = false;
    for (const id of ['ShopStep', 'ShopDigits'])
        element(id).addEventListener('change', readFields);
    for (const id of ['ShopMinimum', 'ShopPrice', 'ShopCurrency'])
        element(id).addEventListener('input', readFields);
    loaded.then((ready) => {
        engine = ready;
        showPurchase(last);
    }, () => {});
}
