// The last conversions on this device, newest first, under the form: each shows its typed text
// and what to buy, and a tap shows it again. A conversion enters the list when typing pauses, on
// Enter or Calculate, and when Clear empties the form (so that Clear can be undone from here).
// Kept in the browser's storage only; with storage turned off the list lasts for the visit.

import { ROUNDED_BOXES } from './engine/box-names.js';

const storageKey = 'pellowind.history';
const longest = 20;
// How long typing must pause before what it shows counts as a conversion.
export const pauseMs = 1500;

let entries = [];
let pending = null; // the conversion shown, not yet in the list
let timer = 0;
let hooks = { restore: () => {}, tr: (context, source) => source, unitCaption: (id) => id };

function load() {
    try {
        const list = JSON.parse(localStorage.getItem(storageKey) ?? '[]');
        return Array.isArray(list) ? list.filter(valid).slice(0, longest) : [];
    } catch {
        return []; // storage turned off, or something else's text under the key
    }
}

function valid(entry) {
    return entry && typeof entry.box === 'string' && typeof entry.text === 'string'
        && typeof entry.separator === 'string' && Array.isArray(entry.rounded)
        && entry.rounded.length === 4 && entry.rounded.every((text) => typeof text === 'string');
}

function save() {
    try {
        if (entries.length)
            localStorage.setItem(storageKey, JSON.stringify(entries));
        else
            localStorage.removeItem(storageKey);
    } catch {
        // Storage turned off or full: the list holds for this visit.
    }
}

const same = (a, b) => a.box === b.box && a.text === b.text && a.separator === b.separator;

function add(entry) {
    entries = [entry, ...entries.filter((other) => !same(other, entry))].slice(0, longest);
    save();
    render();
}

function commitPending() {
    clearTimeout(timer);
    if (pending)
        add(pending);
    pending = null;
}

// A conversion the form has shown: into the list at once when settled, else once typing pauses.
export function noteConversion({ box, text, separator, texts, settled }) {
    pending = { box, text, separator,
        rounded: ROUNDED_BOXES.map((box) => texts[box]) };
    clearTimeout(timer);
    if (settled)
        commitPending();
    else
        timer = setTimeout(commitPending, pauseMs);
}

// Clear is about to empty the form: what it shows goes into the list, so Clear can be undone.
export function noteClear() {
    commitPending();
}

// The typed text changed: a text typed away to nothing was never a conversion to keep.
export function noteTypedChange({ text }) {
    if (text === '') {
        clearTimeout(timer);
        pending = null;
    }
}

function render() {
    const section = document.getElementById('History');
    const list = document.getElementById('HistoryList');
    section.hidden = entries.length === 0;
    list.replaceChildren(...entries.map((entry) => {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        const typed = document.createElement('span');
        typed.className = 'typed';
        typed.textContent = entry.text;
        const toBuy = document.createElement('span');
        toBuy.className = 'to-buy';
        toBuy.textContent = `${hooks.tr('TForm1', '(rounded up)')} ${entry.rounded.map((text) => text.trim()).join(' · ')}`;
        button.append(typed, ` ${hooks.unitCaption(entry.box)}`, toBuy);
        button.addEventListener('click', () => {
            commitPending();
            hooks.restore(entry);
        });
        item.append(button);
        return item;
    }));
}

function clearHistory() {
    clearTimeout(timer);
    pending = null;
    entries = [];
    save();
    render();
}

// Shows the list and wires its buttons. restore(entry) shows an entry's conversion again;
// tr and unitCaption give the texts in the page's language.
export function startHistory(given) {
    hooks = { ...hooks, ...given };
    entries = load();
    render();
    document.getElementById('ClearHistoryBtn').addEventListener('click', clearHistory);
    // A reload, a closed tab or a switch to another app keeps what was shown last.
    window.addEventListener('pagehide', commitPending);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden')
            commitPending();
    });
    // Another tab of the page added to the list.
    window.addEventListener('storage', (event) => {
        if (event.key === storageKey || event.key === null) {
            entries = load();
            render();
        }
    });
}

// Writes the list again in the page's language.
export function translateHistory() {
    render();
}
