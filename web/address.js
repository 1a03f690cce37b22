// What was typed, and in which box, kept in the page's address after the '#', so that a link, a
// reload or a reopened tab shows the same conversion. The part after '#' never reaches the host.
// The address is replaced as the text changes, never pushed: Back leaves the page, as it would
// have before anything was typed.
//
//   #yd=2+3%2F4&sep=.     "2 3/4" typed in Yards, decimals with a point
//   #cm=251%2C5&sep=%2C   "251,5" in Centimetres, with a comma
// The separator goes with the text: "2,75" reads as two and three quarters only with a comma, and
// the exact texts are written with it. The shop's settings, once set, go with them (shop.js):
//   #m=2.75&sep=.&sold=25cm&price=14.99&cur=EUR

import { ENTRY_BOXES } from './engine/box-names.js';
import { addShopFields, shopInAddress } from './shop.js';

// The address's name of each entry box, in the order of the boxes.
const keyOfBox = Object.fromEntries(ENTRY_BOXES.map((box, i) => [box, ['yd', 'in', 'm', 'cm'][i]]));
const separators = ['.', ','];

// The conversion an address holds, { box, text, separator } (separator null when it names none
// the page knows), or null.
export function conversionInAddress(hash = location.hash) {
    const fields = new URLSearchParams(hash.replace(/^#/, ''));
    for (const [id, key] of Object.entries(keyOfBox)) {
        if (fields.has(key)) {
            const separator = fields.get('sep');
            return { box: id, text: fields.get(key), separator: separators.includes(separator) ? separator : null };
        }
    }
    return null;
}

// The address part for a conversion: '' when nothing is typed.
export function addressOf({ box, text, separator }) {
    if (!box || !(box in keyOfBox) || text === '')
        return '';
    const fields = new URLSearchParams();
    fields.set(keyOfBox[box], text);
    if (separator)
        fields.set('sep', separator);
    addShopFields(fields);
    return `#${fields}`;
}

// The shop's settings an address holds (shop.js's shopInAddress), or null.
export function shopSettingsInAddress(hash = location.hash) {
    return shopInAddress(new URLSearchParams(hash.replace(/^#/, '')));
}

// Keeps the address in step with what is typed.
export function keepInAddress(conversion) {
    const hash = addressOf(conversion);
    if (hash === location.hash || (hash === '' && location.hash === ''))
        return;
    const url = new URL(location.href);
    url.hash = hash;
    try {
        history.replaceState(history.state, '', hash === '' ? url.href.replace(/#$/, '') : url.href);
    } catch {
        // A browser that limits how often the address may change: the next change writes it.
    }
}

// The page's address for a conversion, as a link to share.
export function linkTo(conversion) {
    const url = new URL(location.href);
    url.hash = addressOf(conversion);
    return url.href;
}
