// One tap copies a rounded-up text (what to buy, without the space some end in); Share link hands
// the page's address with the conversion to the phone's share sheet, or copies it where the
// browser has none.

let hooks = { tr: (context, source) => source, link: () => location.href };
let noteTimer = 0;

// Copies `text`: through the clipboard where the browser allows it, else through a selection.
async function copyText(text) {
    try {
        await navigator.clipboard.writeText(text);
        return true;
    } catch {
        const area = document.createElement('textarea');
        area.value = text;
        area.setAttribute('readonly', '');
        area.className = 'visually-hidden';
        document.body.append(area);
        area.select();
        let copied = false;
        try {
            copied = document.execCommand('copy');
        } catch {
            copied = false;
        }
        area.remove();
        return copied;
    }
}

// A short note at the top of the screen, which a screen reader reads too (it is a status).
function note(text) {
    const element = document.getElementById('CopyNote');
    element.textContent = text;
    element.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(() => {
        element.hidden = true;
        element.textContent = '';
    }, 2500);
}

async function copyRounded(box) {
    const text = box.value.trim();
    if (text === '')
        return;
    box.select();
    if (await copyText(text))
        note(hooks.tr('Page', 'Copied: %1', text));
}

async function share() {
    const url = hooks.link();
    if (typeof navigator.share === 'function') {
        try {
            await navigator.share({ title: document.title, url });
            return;
        } catch (failure) {
            if (failure?.name === 'AbortError')
                return; // the user closed the share sheet
        }
    }
    if (await copyText(url))
        note(hooks.tr('Page', 'Link copied'));
}

// tr(context, source, ...args) gives the page's texts; link() the address to share.
export function startSharing(given) {
    hooks = { ...hooks, ...given };
    for (const box of document.querySelectorAll('#Form1 .box.rounded'))
        box.addEventListener('click', () => copyRounded(box));
    document.getElementById('ShareBtn').addEventListener('click', share);
}
