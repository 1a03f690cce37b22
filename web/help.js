// The help, beside the form on a wide screen and over it on a narrow one: the page's own help
// topics in the page's language (built from web/help/ into help/LANG.json, in the window's help
// format and with its topic numbers). F1 opens the topic of the converter page, as the window's
// F1 opens the window's, wherever the browser lets the page have the key; the Help button opens
// the contents; Esc closes the help and gives the focus back.

import { currentLanguage, onLanguageChange, tr, translatePage } from './i18n.js';

const windowTopic = '1000'; // the window's help context, which F1 asks for: here the page's topic
// Where the help is shown over the form rather than beside it (help.css says the same).
const overFormQuery = '(max-width: 60rem)';
const documents = new Map(); // language → its topics, once fetched

let panel = null;
let article = null;
let backButton = null;
let shown = null; // the key of the topic on show
let history = []; // the topics shown before it
let requests = 0; // counts the topics asked for; only the last one asked for is shown
let returnFocus = null;

// The folder of this version of the page's files, which the help's texts and pictures lie in.
const ownFolder = new URL('./', import.meta.url);

// A topic's HTML as nodes, its pictures' addresses (written from the page's folder) made this
// version's own: parsed in a template, where nothing loads, so that no picture is asked for twice.
function withOwnPictures(html) {
    const template = document.createElement('template');
    template.innerHTML = html;
    for (const picture of template.content.querySelectorAll('img')) {
        picture.src = new URL(picture.getAttribute('src'), ownFolder).href;
        if (picture.hasAttribute('srcset')) {
            picture.srcset = picture.getAttribute('srcset').split(',').map((candidate) => {
                const [address, ...size] = candidate.trim().split(/\s+/);
                return [new URL(address, ownFolder).href, ...size].join(' ');
            }).join(', ');
        }
    }
    return template.content;
}

function fetchTopics(language) {
    if (!documents.has(language)) {
        const request = fetch(new URL(`help/${language}.json`, ownFolder)).then((response) => {
            if (!response.ok) throw new Error(`help/${language}.json: ${response.status}`);
            return response.json();
        });
        // A failed fetch is tried again next time (the connection may be back).
        request.catch(() => documents.delete(language));
        documents.set(language, request);
    }
    return documents.get(language);
}

function button(context, source, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.dataset.tr = context;
    element.textContent = source;
    element.addEventListener('click', action);
    return element;
}

function makePanel() {
    panel = document.createElement('dialog');
    panel.id = 'help';
    panel.className = 'help';
    panel.setAttribute('aria-labelledby', 'help-title');
    const bar = document.createElement('div');
    bar.className = 'help-bar';
    backButton = button('HelpWindow', 'Back', goBack);
    bar.append(backButton, button('HelpWindow', 'Contents', () => openHelp('contents')),
        button('Page', 'Close', closeHelp));
    article = document.createElement('article');
    article.className = 'help-topic';
    article.addEventListener('click', followLink);
    panel.append(bar, article);
    panel.addEventListener('close', closed);
    document.body.append(panel);
    translatePage();
}

async function show(topic) {
    const request = ++requests;
    shown = topic;
    let html;
    try {
        const topics = await fetchTopics(currentLanguage());
        html = (topics[topic] ?? topics.contents).html;
    } catch {
        html = `<h2>${tr('HelpWindow', 'Help')}</h2><p>${tr('Page', 'The help could not be loaded.')}</p>`;
    }
    if (request !== requests) return; // another topic or language was asked for meanwhile
    article.replaceChildren(withOwnPictures(html));
    const heading = article.querySelector('h2');
    if (heading) {
        heading.id = 'help-title';
        heading.tabIndex = -1;
    }
    backButton.disabled = history.length === 0;
    article.scrollTop = 0;
    panel.scrollTop = 0;
    (heading ?? article).focus();
}

// Opens the help at `topic` ("contents" or a context number such as "1000"), or goes there when
// it is open already.
export async function openHelp(topic = 'contents') {
    if (!panel) makePanel();
    if (panel.open) {
        if (shown !== null && shown !== topic) history.push(shown);
    } else {
        history = [];
        returnFocus = document.activeElement;
        // Over the form (narrow screens) the help keeps the focus to itself; beside it, the form
        // stays in reach.
        if (matchMedia(overFormQuery).matches) panel.showModal();
        else panel.show();
        document.documentElement.classList.add('help-open');
    }
    await show(topic);
}

export function closeHelp() {
    if (panel?.open) panel.close();
}

// However the help was closed: by its button, by Esc, or by the browser for a modal dialog.
function closed() {
    document.documentElement.classList.remove('help-open');
    shown = null;
    if (returnFocus?.isConnected) returnFocus.focus();
    returnFocus = null;
}

function goBack() {
    if (history.length) show(history.pop());
}

// Links between topics are "?help=1000", "?help=contents": the page's address with the topic,
// which also opens the help there when the page is opened at it (in a new tab, say).
function followLink(event) {
    const link = event.target.closest('a[href^="?help="]');
    if (!link) return;
    event.preventDefault();
    openHelp(topicOf(link.getAttribute('href')));
}

function topicOf(search) {
    return new URLSearchParams(search).get('help');
}

function otherDialogOpen() {
    return [...document.querySelectorAll('dialog[open]')].some((dialog) => dialog !== panel);
}

document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
        event.preventDefault(); // else the browser opens its own help
        openHelp(windowTopic);
    } else if (event.key === 'Escape' && panel?.open && !event.defaultPrevented
        && !otherDialogOpen()) {
        // An error dialog over the page takes its Esc first.
        event.preventDefault();
        closeHelp();
    }
});

// In another language the open help shows the same topic in it.
onLanguageChange(() => {
    if (panel?.open) show(shown ?? 'contents');
});

if (topicOf(location.search)) openHelp(topicOf(location.search));
