// The page's language and decimal separator. Both come from the browser unless the user picks
// them on the page; a pick is kept on this device, and picking one leaves the other alone, as in
// the window, where the language and the number format are separate settings.
//
// Texts come from the window's .ts files (built into i18n/LANG.json, { context: { source:
// translation } }) and are asked for by their English words and their context, as the window's
// code asks Qt: tr("TForm1", "Calculate"). The form writes the texts of the elements marked for it
// (applyTexts); the page's own new texts are listed for lupdate in page_texts.js.

import { languages } from './i18n/languages.js';

const english = 'en';
const languageKey = 'pellowind.language';
const separatorKey = 'pellowind.separator';
const pageContext = 'Page';
// The English title, as the site's build wrote it into the page, before any language changed it.
const titleText = document.title;

let current = english;
let dictionary = {};
let browserSeparator = null; // the engine's separator for the browser's language, once known
let hooks = { applyTexts: () => {}, setSeparator: () => {} };
const listeners = [];
let onBrowserSeparator = () => {}; // refills the separator picker
// The separator of a conversion opened from a link or the history, for this visit only, until the
// user picks one.
let visitSeparator = null;

// The first of the user's languages, most wanted first, that is English or has a translation;
// English when none has. Only the language counts, not the region or script, as in the window:
//   ["de-AT", "de"] → "de"    ["en-GB", "fr-FR"] → "en"    ["pt-BR", "it"] → "it"    [] → "en"
export function chooseLanguage(wanted, available = languages) {
    for (const name of wanted ?? []) {
        const language = name.split(/[-_]/)[0].toLowerCase();
        if (available.includes(language)) return language;
    }
    return english;
}

// The translation of an English text in the page's language, with %1, %2 … filled in: the page's
// one tr, for every module of it.
export function tr(context, source, ...args) {
    const text = dictionary[context]?.[source] ?? source;
    return text.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= args.length ? args[n - 1] : whole));
}

export function currentLanguage() {
    return current;
}

// fn(language) after every change of language, once the texts are in.
export function onLanguageChange(fn) {
    listeners.push(fn);
}

function stored(key) {
    try {
        return localStorage.getItem(key) ?? '';
    } catch {
        return ''; // storage turned off: the browser's choice each time
    }
}

function store(key, value) {
    try {
        if (value) localStorage.setItem(key, value);
        else localStorage.removeItem(key);
    } catch {
        // Storage turned off: the pick holds for this visit only.
    }
}

// Writes the current language's texts into the page, the elements added since included.
export function translatePage() {
    hooks.applyTexts();
}

function languageName(language) {
    try {
        const name = new Intl.DisplayNames([language], { type: 'language' }).of(language);
        return name.charAt(0).toLocaleUpperCase(language) + name.slice(1);
    } catch {
        return language;
    }
}

async function loadDictionary(language) {
    if (language === english) return {};
    // Beside this module: the texts of the version of the page that runs.
    const response = await fetch(new URL(`i18n/${language}.json`, import.meta.url));
    if (!response.ok) throw new Error(`i18n/${language}.json: ${response.status}`);
    return response.json();
}

let languageRequests = 0; // counts the languages asked for; only the last one asked for is shown

async function setLanguage(language) {
    const request = ++languageRequests;
    let texts;
    try {
        texts = await loadDictionary(language);
    } catch {
        // Without its texts (offline before they were cached) the page stays in English.
        texts = null;
    }
    // A language picked after this one has its turn, however soon or late its texts come.
    if (request !== languageRequests) return;
    dictionary = texts ?? {};
    current = texts ? language : english;
    document.documentElement.lang = current;
    document.title = tr(pageContext, titleText);
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.setAttribute('href', `manifest_${current}.webmanifest`);
    translatePage();
    for (const fn of listeners) fn(current);
}

function option(value, text, selected) {
    const element = document.createElement('option');
    element.value = value;
    element.textContent = text;
    element.selected = selected;
    return element;
}

function picker(id, caption) {
    const field = document.createElement('div');
    field.className = 'setting';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.dataset.tr = pageContext;
    label.textContent = caption;
    const select = document.createElement('select');
    select.id = id;
    field.append(label, select);
    return { field, select };
}

// The separator the form uses: the user's pick, else the browser language's once the engine has
// named it (null until then).
function chosenSeparator() {
    if (visitSeparator !== null) return visitSeparator;
    const picked = stored(separatorKey);
    return picked === '.' || picked === ',' ? picked : browserSeparator;
}

// The two pickers, in `container`, filled again in each language and once the browser's
// separator is known.
function showPickers(container) {
    const language = picker('language-choice', 'Language');
    const separator = picker('separator-choice', 'Decimal separator');
    container.append(language.field, separator.field);
    translatePage();

    const fill = () => {
        const browserLanguage = chooseLanguage(navigator.languages);
        const pickedLanguage = stored(languageKey);
        language.select.replaceChildren(
            option('', tr(pageContext, 'As the browser (%1)', languageName(browserLanguage)),
                pickedLanguage === ''),
            ...languages.map((code) => {
                const element = option(code, languageName(code), pickedLanguage === code);
                element.lang = code;
                return element;
            }));
        const pickedSeparator = visitSeparator ?? stored(separatorKey);
        const example = browserSeparator === null ? '…' : `2${browserSeparator}75`;
        separator.select.replaceChildren(
            option('', tr(pageContext, "As the browser's language (%1)", example),
                pickedSeparator === ''),
            option('.', tr(pageContext, 'Point (2.75)'), pickedSeparator === '.'),
            option(',', tr(pageContext, 'Comma (2,75)'), pickedSeparator === ','));
    };
    fill();
    onLanguageChange(fill);
    onBrowserSeparator = fill;

    language.select.addEventListener('change', () => {
        store(languageKey, language.select.value);
        setLanguage(language.select.value || chooseLanguage(navigator.languages));
    });
    separator.select.addEventListener('change', () => {
        visitSeparator = null;
        store(separatorKey, separator.select.value);
        const chosen = chosenSeparator();
        if (chosen !== null) hooks.setSeparator(chosen);
    });
}

// Reads and writes decimals with `separator` ('.' or ',') for the rest of this visit, as the
// conversion opened from a link or the history was typed; the user's pick is kept for later.
export function useSeparatorForVisit(separator) {
    if (separator !== '.' && separator !== ',') return;
    visitSeparator = separator;
    hooks.setSeparator(separator);
    onBrowserSeparator();
}

// Sets the page's language and separator from the user's picks or the browser, and shows the
// pickers in `pickerContainer`.
//   applyTexts(): the form's writer of the page's texts, which it takes from tr
//   setSeparator(separator): hands the separator to the form
//   browserSeparator: a promise of the engine's separator for the browser's first language
export async function startLanguages({ applyTexts, setSeparator, browserSeparator: fromEngine,
    pickerContainer }) {
    hooks = { applyTexts, setSeparator };
    // A picked separator holds at once; the browser's as soon as the engine's rule gives it,
    // without waiting for the language's texts, so a key pressed while loading is answered then.
    if (chosenSeparator() !== null) setSeparator(chosenSeparator());
    const separatorKnown = Promise.resolve(fromEngine).then((given) => {
        browserSeparator = given;
        setSeparator(chosenSeparator());
        onBrowserSeparator();
    }, () => {}); // no engine: the status line says why, and there is nothing to separate
    const picked = stored(languageKey);
    await setLanguage(languages.includes(picked) ? picked : chooseLanguage(navigator.languages));
    if (pickerContainer) showPickers(pickerContainer);
    await separatorKnown;
}
