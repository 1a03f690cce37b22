// The page's start: the engine, the form, the conversion in the address (a link, a reload), the
// history, the language and separator (the browser's, or the user's pick), the help, and the
// service worker that keeps the page working offline.
import { conversionInAddress, keepInAddress, linkTo } from './address.js';
import { announceConversion, forgetAnnounced, startAnnouncing } from './announce.js';
import { browserDecimalText, loadEngine } from './engine-link.js';
import {
    applyTexts, boxesOfForm, currentSeparator, onClear, onConversion, onTypedChange,
    restoreConversion, setSeparator, showStatus, startForm, tr,
} from './form.js';
import { startFractionKeys } from './fraction-keys.js';
import { openHelp } from './help.js';
import { noteClear, noteConversion, noteTypedChange, startHistory, translateHistory } from './history.js';
import { onLanguageChange, startLanguages, useSeparatorForVisit } from './i18n.js';
import { startSharing } from './sharing.js';
import { registerServiceWorker } from './sw-register.js';

const engine = loadEngine(showStatus);
const fromAddress = conversionInAddress();
if (fromAddress?.separator)
    useSeparatorForVisit(fromAddress.separator);

let shown = { box: null, text: '', separator: null };
onTypedChange((conversion) => {
    shown = conversion;
    keepInAddress(conversion);
    noteTypedChange(conversion);
    if (conversion.text === '')
        forgetAnnounced();
});
onConversion((conversion) => {
    keepInAddress(conversion);
    noteConversion(conversion);
    announceConversion(conversion);
});
onClear(noteClear);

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
registerServiceWorker();
