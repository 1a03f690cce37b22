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

let engine = null; // once loaded (engine-link.js)
let separator = null; // until the browser's language or the user's pick gives it
let texts = {};

// The entry box to read and the caret to put back in it afterwards.
let FLastEdit = null;
let FCaretPos = 0;

// Counts every change of a box. A calculation whose count is no longer the current one when its
// texts arrive is dropped: a long entry is converted beside the page, and a result for a text the
// user has since changed must not land.
let changes = 0;

// A calculation asked for before the engine and the separator were known, answered once both are.
let waiting = null;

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
    answerWaiting();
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

function Calculate() {
    const edit = FLastEdit;
    if (!edit)
        return;
    waiting = { edit, caret: FCaretPos, request: ++changes };
    answerWaiting();
}

// Answers the calculation waiting, if the form can: an entry short enough at once, in the task of
// the key or click that asked, so its texts are in the boxes before the next frame is drawn; a
// longer one from the worker, dropped if any box has changed by the time it comes.
function answerWaiting() {
    if (!waiting || !engine || separator === null)
        return;
    const { edit, caret, request } = waiting;
    waiting = null;
    if (request !== changes)
        return; // a box changed while the engine loaded
    const unit = unitOfBox[edit.id];
    const text = edit.value;
    const answer = engine.convertAtOnce(unit, text, separator);
    if (answer) {
        show(edit, caret, answer);
        return;
    }
    (async () => {
        // A separator changed while the worker worked means asking again.
        let result;
        for (let used = null; used !== separator;) {
            used = separator;
            try {
                result = await engine.convertInWorker(unit, text, used);
            } catch {
                if (request === changes)
                    showStatus('The converter could not be loaded. Reload the page to try again.');
                return;
            }
            if (request !== changes)
                return;
        }
        show(edit, caret, result);
    })();
}

function show(edit, caret, result) {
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

// Wires the form to an engine that is ready once `loaded` resolves; keys pressed before then are
// answered as soon as it is and the separator is known.
export function startForm(loaded) {
    loaded.then((ready) => {
        engine = ready;
        answerWaiting();
    }, () => {}); // the status line says why there is no engine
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
