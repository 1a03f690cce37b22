// The converter form: the window's boxes, keys and messages on a page, converting as the user
// types. Every text a box shows comes from the engine; this module only decides which box is read
// and where texts go.
//
// The box the user typed in last is the one read, and it is never written: the other seven show
// its length as soon as its text reads. Enter and Calculate convert that typed text again, even
// from a box the engine wrote (the window reads the box left last; here every other box holds a
// result, and converting a result would round it up a second time).

import { ENTRY_BOXES, ROUNDED_BOXES, UNITS } from './engine/box-names.js';
import { errorLines } from './error_lines.js';
import { tr } from './i18n.js';

const entryBoxes = ENTRY_BOXES;
const unitOfBox = Object.fromEntries(ENTRY_BOXES.map((box, i) => [box, UNITS[i]]));
// The order in which Clear empties the boxes, as in the window.
const allBoxes = [...ENTRY_BOXES, ...ROUNDED_BOXES];

let engine = null; // once loaded (engine-link.js)
let separator = null; // until the browser's language or the user's pick gives it

// The entry box the user typed in last (null before any), and where its caret was left.
let typed = null;
let typedCaret = 0;

// The entry box to read and the caret to put back in it afterwards, as the window records them.
let FLastEdit = null;
let FCaretPos = 0;

// Counts every change of a box. A calculation whose count is no longer the current one when its
// texts arrive is dropped: a long entry is converted beside the page, and a result for a text the
// user has since changed must not land.
let changes = 0;

// A calculation asked for before the engine and the separator were known, answered once both are.
let waiting = null;

// The worker converts one long entry at a time: while it works, only the newest request waits.
let inWorker = null;
let nextForWorker = null;

const listeners = { conversion: [], typed: [], clear: [] };

const box = (id) => document.getElementById(id);

// Shows the form's captions, box names and messages in the page's language (i18n.js's tr, in the
// window's contexts: "TForm1" for the form's captions, "ErrorDisplay" for messages, "Page" for
// what only the page says).
export function applyTexts() {
    for (const element of document.querySelectorAll('[data-tr]')) {
        element.dataset.source ??= element.textContent;
        element.textContent = tr(element.dataset.tr, element.dataset.source);
    }
    for (const element of document.querySelectorAll('[data-tr-label]')) {
        element.dataset.sourceLabel ??= element.getAttribute('aria-label');
        element.setAttribute('aria-label', tr(element.dataset.trLabel, element.dataset.sourceLabel));
    }
    for (const button of document.querySelectorAll('[data-empties]')) {
        const unit = unitOfBox[button.dataset.empties];
        button.setAttribute('aria-label', tr('Page', 'Empty the %1 box', tr('TForm1', unit)));
    }
    for (const fn of listeners.typed)
        fn(conversionShown());
    fitRows();
}

// The decimal separator the engine reads and writes with, one character. A new one converts the
// typed text again, since the exact texts are written with it.
export function setSeparator(newSeparator) {
    const changed = separator !== null && newSeparator !== separator;
    separator = newSeparator;
    for (const key of document.querySelectorAll('.separator-key'))
        key.textContent = separator ?? '.';
    if (changed && typed)
        convertTyped('typing');
    else
        answerWaiting();
}

export function currentSeparator() {
    return separator;
}

const loadingText = 'Loading the converter…';

// Shows `text` in the status line above the form (while loading, over the foot of the screen); an
// empty text hides it.
export function showStatus(source) {
    const status = box('status');
    status.dataset.source = source;
    status.textContent = source ? tr('Page', source) : '';
    status.classList.toggle('passing', source === loadingText);
}

// fn({ box, text, separator, texts, settled }) after each conversion shown (settled: asked for by
// Enter or Calculate, not by typing); fn({ box, text, separator }) whenever the typed text or its
// box changes (box null once all is cleared).
export function onConversion(fn) {
    listeners.conversion.push(fn);
}

export function onTypedChange(fn) {
    listeners.typed.push(fn);
}

// fn() just before Clear empties the boxes.
export function onClear(fn) {
    listeners.clear.push(fn);
}

// What was typed and where, as the address and the history keep it.
function conversionShown() {
    return { box: typed?.id ?? null, text: typed?.value ?? '', separator };
}

// Shows a conversion again (from the address or the history): its text typed into its box, and
// the others filled from it.
export function restoreConversion({ box: id, text }) {
    if (!entryBoxes.includes(id))
        return;
    const edit = box(id);
    for (const other of allBoxes)
        if (other !== id) box(other).value = '';
    edit.value = text;
    typed = edit;
    typedCaret = text.length;
    FLastEdit = edit;
    FCaretPos = text.length;
    changes++;
    typedChanged();
    convertTyped('typing');
}

// Records the entry box the user leaves and the caret in it, as the window's exit event does.
// One handler serves all four entry boxes.
function FromYardsExit(Sender) {
    FLastEdit = Sender;
    FCaretPos = Sender.selectionStart ?? 0;
    if (Sender === typed)
        typedCaret = FCaretPos;
}

// Enter converts, whatever modifier is held.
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
    for (const fn of listeners.clear)
        fn();
    changes++;
    for (const id of allBoxes)
        box(id).value = '';
    markUnread(false);
    typedChanged();
    fitRows();
}

// Converts the text typed last; before anything was typed, the box left last.
function Calculate() {
    if (!typed && FLastEdit) {
        typed = FLastEdit;
        typedCaret = FCaretPos;
    }
    if (!typed)
        return;
    if (typed === FLastEdit)
        typedCaret = FCaretPos;
    convertTyped('enter');
}

// A key or paste changed an entry box: it is now the typed one, and the others show its length.
function typedInto(edit) {
    changes++;
    typed = edit;
    typedChanged();
    convertTyped('typing');
}

function typedChanged() {
    for (const fn of listeners.typed)
        fn(conversionShown());
    showEmptyButton(document.activeElement);
}

// Converts the typed box's text: `how` is 'typing' (no dialog, results marked while it does not
// read) or 'enter' (the window's Enter: the error dialog, and the focus back where it was).
function convertTyped(how) {
    waiting = { edit: typed, how, caret: typedCaret, request: changes,
        focusAtAsk: document.activeElement };
    answerWaiting();
}

// Answers the calculation waiting, if the form can: an entry short enough at once, in the task of
// the key or click that asked, so its texts are in the boxes before the next frame is drawn; a
// longer one from the worker, dropped if any box has changed by the time it comes.
function answerWaiting() {
    if (!waiting || !engine || separator === null)
        return;
    const job = waiting;
    waiting = null;
    if (job.request !== changes)
        return; // a box changed while the engine loaded
    const { edit } = job;
    job.text = edit.value;
    if (job.text.trim() === '') {
        emptyResults(edit);
        return;
    }
    const answer = engine.convertAtOnce(unitOfBox[edit.id], job.text, separator);
    if (answer) {
        show(job, answer, true);
        return;
    }
    if (inWorker) {
        if (inWorker.request === job.request)
            inWorker.how = job.how === 'enter' ? 'enter' : inWorker.how;
        else
            nextForWorker = job;
        return;
    }
    askWorker(job);
}

async function askWorker(job) {
    inWorker = job;
    // A separator changed while the worker worked means asking again.
    let result;
    for (let used = null; used !== separator;) {
        used = separator;
        try {
            result = await engine.convertInWorker(unitOfBox[job.edit.id], job.text, used);
        } catch (failure) {
            result = null;
            if (job.request === changes)
                showStatus(failure?.withoutWorker
                    ? 'This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.'
                    : 'The converter could not be loaded. Reload the page to try again.');
            break;
        }
        if (job.request !== changes)
            break;
    }
    inWorker = null;
    if (result && job.request === changes)
        show(job, result, false);
    const next = nextForWorker;
    nextForWorker = null;
    if (next && next.request === changes)
        askWorker(next);
}

// The answer for `job`: its texts in the boxes, or its error; `atOnce` when it came within the
// key's or click's own task, else from the worker, after which the focus goes back only if the
// user has not moved meanwhile.
function show(job, result, atOnce) {
    const { edit, how, caret } = job;
    const giveFocusBack = how === 'enter'
        && (atOnce || document.activeElement === job.focusAtAsk);
    if (result.error) {
        markUnread(true);
        if (how === 'enter')
            showError(edit, result.error);
        return;
    }
    markUnread(false);
    ShowResults(edit, result.texts);
    if (giveFocusBack) {
        edit.focus();
        edit.setSelectionRange(caret, caret);
    }
    for (const fn of listeners.conversion) {
        fn({ box: edit.id, text: job.text, separator, texts: result.texts,
            settled: how === 'enter' });
    }
    // For whoever waits on a calculation: the tests, the timing of key to texts.
    box('Form1').dispatchEvent(new Event('calculated'));
}

// An emptied box empties the other boxes too, rather than showing a length of zero.
function emptyResults(edit) {
    for (const id of allBoxes) {
        if (box(id) !== edit)
            box(id).value = '';
    }
    markUnread(false);
    fitRows();
}

// Writes the engine's texts into every box but the one that was read, which keeps what was typed.
// A box whose text is already right is left alone, so its caret and selection stay.
function ShowResults(source, boxTexts) {
    for (const id of allBoxes) {
        const target = box(id);
        if (target !== source && target.value !== boxTexts[id])
            target.value = boxTexts[id];
    }
    fitRows();
}

// While the typed text does not read, the other boxes keep the last length that did: marked as
// not belonging to it, on the screen and for a screen reader.
function markUnread(unread) {
    const form = box('Form1');
    form.classList.toggle('stale', unread);
    box('StaleNote').hidden = !unread;
    for (const id of entryBoxes) {
        const entry = box(id);
        if (unread && entry === typed) {
            entry.setAttribute('aria-invalid', 'true');
            entry.setAttribute('aria-describedby', 'StaleNote');
        } else {
            entry.removeAttribute('aria-invalid');
            entry.removeAttribute('aria-describedby');
        }
    }
}

// The window's error box: the engine's message with a full stop, and its line on what to do
// (error_lines.js); afterwards the box that could not be read has the focus with its whole text
// selected, so the correction can be typed at once.
function showError(edit, error) {
    const dialog = box('ErrorBox');
    const { message, hint } = errorLines(error);
    box('ErrorText').textContent = message;
    box('ErrorHint').textContent = hint;
    box('ErrorHint').hidden = !hint;
    dialog.addEventListener('close', () => {
        edit.focus();
        edit.select();
    }, { once: true });
    dialog.showModal();
}

// A row whose exact or rounded-up text does not fit beside the other takes the width right of its
// caption, and if that is still too narrow (a large minimum font, say), the whole width under its
// caption. Measured with every row side by side first, then set, all within one frame.
function fitRows() {
    const rows = [...document.querySelectorAll('#Form1 .row')];
    const overflows = (row) => [...row.querySelectorAll('.box')]
        .some((element) => element.scrollWidth > element.clientWidth + 1);
    for (const row of rows)
        row.classList.remove('wide', 'full');
    document.querySelector('#Form1 .grid').classList.remove('has-full');
    let tooWide = rows.filter(overflows);
    for (const row of tooWide)
        row.classList.add('wide');
    tooWide = tooWide.filter(overflows);
    for (const row of tooWide)
        row.classList.add('full');
    document.querySelector('#Form1 .grid').classList.toggle('has-full', tooWide.length > 0);
}

// The button that empties an entry box shows in the box with the focus while it has a text.
function showEmptyButton(focused) {
    for (const button of document.querySelectorAll('[data-empties]')) {
        const entry = box(button.dataset.empties);
        const shown = entry === focused && entry.value !== '';
        button.hidden = !shown;
        button.parentElement.classList.toggle('can-empty', shown);
    }
}

function emptyBox(entry) {
    entry.value = '';
    entry.focus();
    typedInto(entry);
}

// A tap into a box that shows a result selects it whole, so that typing replaces it rather than
// adding to it; in the typed box a tap puts the caret where the user put it.
function selectResultOnTap(entry) {
    let justFocused = false;
    entry.addEventListener('focus', () => {
        justFocused = entry !== typed && entry.value !== '';
        if (justFocused)
            entry.select();
        showEmptyButton(entry);
    });
    entry.addEventListener('pointerup', (event) => {
        if (justFocused) {
            event.preventDefault();
            entry.select();
        }
    });
    entry.addEventListener('click', () => {
        if (justFocused)
            entry.select();
        justFocused = false;
    });
    entry.addEventListener('blur', () => {
        justFocused = false;
    });
}

// Wires the form to an engine that is ready once `loaded` resolves. What was typed before the
// scripts ran, and an Enter pressed then (early-keys.js notes which box), are answered as soon as
// the engine and the separator are known.
export function startForm(loaded) {
    loaded.then((ready) => {
        engine = ready;
        answerWaiting();
    }, () => {}); // the status line says why there is no engine
    for (const id of entryBoxes) {
        const entry = box(id);
        entry.addEventListener('focusout', () => FromYardsExit(entry));
        entry.addEventListener('keydown', (event) => FromInchesKeyDown(entry, event));
        entry.addEventListener('input', () => typedInto(entry));
        selectResultOnTap(entry);
    }
    for (const button of document.querySelectorAll('[data-empties]')) {
        // Pressing it must not take the focus from its box, nor close a phone's keyboard.
        button.addEventListener('pointerdown', (event) => event.preventDefault());
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => emptyBox(box(button.dataset.empties)));
    }
    box('Form1').addEventListener('focusout', () => setTimeout(() => showEmptyButton(document.activeElement)));
    box('Form1').addEventListener('submit', (event) => event.preventDefault());
    box('CalculateBtn').addEventListener('click', CalculateBtnClick);
    box('ClearBtn').addEventListener('click', ClearBtnClick);
    window.addEventListener('resize', fitRows);
    document.fonts?.ready.then(fitRows);

    const early = document.documentElement.dataset;
    const typedEarly = box(early.earlyTyped ?? '')
        ?? entryBoxes.map(box).find((entry) => entry.value !== '');
    const enterEarly = box(early.earlyEnter ?? '');
    early.formStarted = '';
    if (enterEarly) {
        FromYardsExit(enterEarly);
        if (enterEarly.value !== '' || !typedEarly)
            typed = enterEarly;
        else
            typed = typedEarly;
        typedCaret = typed.value.length;
        changes++;
        typedChanged();
        Calculate();
    } else if (typedEarly) {
        typedInto(typedEarly);
    }
}

export const boxesOfForm = { entryBoxes, allBoxes, unitOfBox };
