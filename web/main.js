// The page's start: the engine, the form, the separator of the browser's language, and the
// service worker that keeps the page working offline.
import { browserDecimalText, loadEngine } from './engine-link.js';
import { setSeparator, showStatus, startForm } from './form.js';
import { registerServiceWorker } from './sw-register.js';

const engine = loadEngine(showStatus);
startForm(engine);
engine.then(async (ready) => setSeparator(await ready.separatorFor(browserDecimalText())), () => {});
registerServiceWorker();
