// The converter form: the window's boxes, keys and messages on a page. Every text a box shows
// comes from the engine; this module only decides which box is read and where texts go.

const entryBoxes = ['FromYards', 'FromInches', 'FromMetres', 'FromCentimetres'];
const unitOfBox = {
    FromYards: 'Yards',
    FromInches: 'Inches',
    FromMetres: 'Metres',
    FromCentimetres: 'Centimetres',
};
// The order in which Clear empties the boxes, as in the window.
const allBoxes = [...entryBoxes, 'RoundedYards', 'RoundedInches', 'RoundedMetres', 'Roundedcm'];

let engineReady = null;
let separator = '.';
let texts = {};

// The entry box to read and the caret to put back in it afterwards.
let FLastEdit = null;
let FCaretPos = 0;

// Counts every change of a box. A calculation whose count is no longer the current one when its
// texts arrive is dropped: the engine runs beside the page, and a result for a text the user has
// since changed must not land.
let changes = 0;

const box = (id) => document.getElementById(id);

// The translation of `source` in `context` (the window's contexts: "TForm1" for the form's
// captions, "ErrorDisplay" for messages, "Page" for what only the page says), or `source`.
export function tr(context, source) {
    return texts[context]?.[source] || source;
}

// Shows the form's captions, box names and messages from `dict`, { context: { source:
// translation } }; an empty dict gives English again.
export function applyTexts(dict) {
    texts = dict || {};
    for (const element of document.querySelectorAll('[data-tr]')) {
        element.dataset.source ??= element.textContent;
        element.textContent = tr(element.dataset.tr, element.dataset.source);
    }
    for (const element of document.querySelectorAll('[data-tr-label]')) {
        element.dataset.sourceLabel ??= element.getAttribute('aria-label');
        element.setAttribute('aria-label', tr(element.dataset.trLabel, element.dataset.sourceLabel));
    }
}

// The decimal separator the engine reads and writes with, one character.
export function setSeparator(newSeparator) {
    separator = newSeparator;
}

export function currentSeparator() {
    return separator;
}

// Shows `text` in the status line above the form; an empty text hides it.
export function showStatus(source) {
    const status = box('status');
    status.dataset.source = source;
    status.textContent = source ? tr('Page', source) : '';
}

// Records the entry box the user leaves and the caret in it, as the window's exit event does.
// One handler serves all four entry boxes.
function FromYardsExit(Sender) {
    FLastEdit = Sender;
    FCaretPos = Sender.selectionStart ?? 0;
}

// Enter converts the box it is pressed in, whatever modifier is held.
// One handler serves all four entry boxes.
function FromInchesKeyDown(Sender, event) {
    if (event.key !== 'Enter' || event.isComposing)
        return;
    event.preventDefault();
    FromYardsExit(Sender);
    Calculate();
}

function CalculateBtnClick() {
    // Where pressing a button does not take the focus (Safari), the box is still focused here.
    const focused = document.activeElement;
    if (focused && entryBoxes.includes(focused.id))
        FromYardsExit(focused);
    Calculate();
}

function ClearBtnClick() {
    changes++;
    for (const id of allBoxes)
        box(id).value = '';
}

async function Calculate() {
    const edit = FLastEdit;
    if (!edit)
        return;
    const caret = FCaretPos;
    const request = ++changes;
    let engine;
    try {
        engine = await engineReady;
    } catch {
        return; // the status line already says why there is no engine
    }
    // A separator that changed while the engine worked (the browser's, known only once the engine
    // is) means asking again, so that a key pressed while the page loads is answered in it.
    let result;
    for (let used = null; used !== separator;) {
        used = separator;
        result = await engine.convert(unitOfBox[edit.id], edit.value, used);
        if (request !== changes)
            return;
    }
    if (result.error) {
        showError(edit, result.error);
        return;
    }
    ShowResults(edit, result.texts);
    edit.focus();
    edit.setSelectionRange(caret, caret);
    // For whoever waits on a calculation: the tests, the timing of key to texts.
    box('Form1').dispatchEvent(new Event('calculated'));
}

// Writes the engine's texts into every box but the one that was read, which keeps what was typed.
// A box whose text is already right is left alone, so its caret and selection stay.
function ShowResults(source, boxTexts) {
    for (const id of allBoxes) {
        const target = box(id);
        if (target !== source && target.value !== boxTexts[id])
            target.value = boxTexts[id];
    }
}

// The window's error box: the message with a full stop; afterwards the box that could not be read
// has the focus with its whole text selected, so the correction can be typed at once.
function showError(edit, error) {
    const message = error.className === 'EConvertError'
        ? tr('ErrorDisplay', 'Error in %1 box').replace('%1', edit.id)
        : tr('ErrorDisplay', error.message);
    const dialog = box('ErrorBox');
    box('ErrorText').textContent = `${message}.`;
    dialog.addEventListener('close', () => {
        edit.focus();
        edit.select();
    }, { once: true });
    dialog.showModal();
}

// Wires the form to an engine that is ready once `engine` resolves; keys pressed before then are
// answered as soon as it is.
export function startForm(engine) {
    engineReady = engine;
    for (const id of entryBoxes) {
        const entry = box(id);
        entry.addEventListener('focusout', () => FromYardsExit(entry));
        entry.addEventListener('keydown', (event) => FromInchesKeyDown(entry, event));
    }
    box('Form1').addEventListener('input', () => changes++);
    box('Form1').addEventListener('submit', (event) => event.preventDefault());
    box('CalculateBtn').addEventListener('click', CalculateBtnClick);
    box('ClearBtn').addEventListener('click', ClearBtnClick);
}
