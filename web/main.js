// The page's start: the engine, the form, the conversion in the address (a link, a reload), the
// shop's settings and what to buy there, the history, the language and separator (the browser's,
// or the user's pick), the help, and the service worker that keeps the page working offline.
import { conversionInAddress, keepInAddress, linkTo, shopSettingsInAddress } from './address.js';
import { announceConversion, forgetAnnounced, startAnnouncing } from './announce.js';
import { browserDecimalText, loadEngine } from './engine-link.js';
import {
    applyTexts, boxesOfForm, currentSeparator, onClear, onConversion, onTypedChange,
    restoreConversion, setSeparator, showStatus, startForm,
} from './form.js';
import { startFractionKeys } from './fraction-keys.js';
import { openHelp } from './help.js';
import { noteClear, noteConversion, noteTypedChange, startHistory, translateHistory } from './history.js';
import { currentLanguage, onLanguageChange, startLanguages, tr, useSeparatorForVisit } from './i18n.js';
import { startSharing } from './sharing.js';
import { showPurchase, startShop, translateShop } from './shop.js';
import { registerServiceWorker } from './sw-register.js';

const engine = loadEngine(showStatus);
const fromAddress = conversionInAddress();
if (fromAddress?.separator)
    useSeparatorForVisit(fromAddress.separator);

let shown = { box: null, text: '', separator: null };
let typedSinceConversion = false;
onTypedChange((conversion) => {
    shown = conversion;
    typedSinceConversion = conversion.text !== '';
    keepInAddress(conversion);
    showPurchase(conversion);
    noteTypedChange(conversion);
    if (conversion.text === '')
        forgetAnnounced();
});
onConversion((conversion) => {
    typedSinceConversion = false;
    keepInAddress(conversion);
    showPurchase(conversion);
    noteConversion(conversion);
    announceConversion(conversion);
});
onClear(noteClear);

startShop({
    loaded: engine,
    texts: tr,
    currentLanguage,
    fromAddress: shopSettingsInAddress(),
    changed: () => keepInAddress(shown),
});
startForm(engine);
if (fromAddress && !shown.box)
    restoreConversion(fromAddress);

const unitCaption = (id) => tr('TForm1', boxesOfForm.unitOfBox[id]);
startHistory({
    tr,
    unitCaption,
    restore(entry) {
        restoreConversion(entry);
        if (entry.separator !== currentSeparator())
            useSeparatorForVisit(entry.separator);
    },
});
onLanguageChange(translateHistory);
onLanguageChange(translateShop);
startAnnouncing({ tr });
startSharing({ tr, link: () => linkTo(shown) });
startFractionKeys({ separator: currentSeparator });

document.getElementById('HelpBtn').addEventListener('click', () => openHelp('contents'));
startLanguages({
    applyTexts,
    setSeparator,
    browserSeparator: engine.then((ready) => ready.separatorFor(browserDecimalText())),
    pickerContainer: document.getElementById('settings'),
});
registerServiceWorker({ unchanged: () => !typedSinceConversion });
