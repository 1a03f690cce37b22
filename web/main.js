// The page's start: the engine, the form, the language and separator (the browser's, or the
// user's pick), the help, and the service worker that keeps the page working offline.
import { browserDecimalText, loadEngine } from './engine-link.js';
import { applyTexts, setSeparator, showStatus, startForm } from './form.js';
import { openHelp } from './help.js';
import { startLanguages } from './i18n.js';
import { registerServiceWorker } from './sw-register.js';

const engine = loadEngine(showStatus);
startForm(engine);
document.getElementById('HelpBtn').addEventListener('click', () => openHelp('contents'));
startLanguages({
    applyTexts,
    setSeparator,
    browserSeparator: engine.then((ready) => ready.separatorFor(browserDecimalText())),
    pickerContainer: document.getElementById('settings'),
});
registerServiceWorker();
