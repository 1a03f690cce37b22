// The keys a phone's keyboard hides behind a symbols layer or a long press: space, "/", the
// page's decimal separator, ¼ ½ ¾ and the eighths. They show over the keyboard's top edge while an
// entry box has the focus on a touch screen, and each puts its character at the caret as a key
// of the keyboard would, the focus and the keyboard staying where they are.

const touchScreen = matchMedia('(pointer: coarse)');
let touchedLast = false; // the last pointer was a finger, on a screen that also has a mouse

function entryFocused() {
    const focused = document.activeElement;
    return focused instanceof HTMLInputElement && !focused.readOnly
        && focused.closest('#Form1') !== null ? focused : null;
}

function update() {
    const keys = document.getElementById('FractionKeys');
    keys.hidden = !(entryFocused() && (touchScreen.matches || touchedLast));
    // Room under the page for the keys, so that what lies below the form can still be scrolled to.
    document.body.classList.toggle('keys-up', !keys.hidden);
}

// Puts `text` at the caret of `entry`, replacing its selection, with the input event a typed key
// gives (so the form converts, and the browser's undo knows it where it can).
function insert(entry, text) {
    const inserted = document.execCommand?.('insertText', false, text);
    if (!inserted) {
        entry.setRangeText(text, entry.selectionStart ?? entry.value.length,
            entry.selectionEnd ?? entry.value.length, 'end');
        entry.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
    }
}

// separator() gives the page's decimal separator, which its key inserts.
export function startFractionKeys({ separator }) {
    const keys = document.getElementById('FractionKeys');
    for (const key of keys.querySelectorAll('button')) {
        // Pressing a key must not take the focus from the box, which would close the keyboard.
        key.addEventListener('pointerdown', (event) => event.preventDefault());
        key.addEventListener('mousedown', (event) => event.preventDefault());
        key.addEventListener('click', () => {
            const entry = entryFocused();
            if (!entry)
                return;
            const wanted = key.dataset.insert;
            insert(entry, wanted === 'separator' ? separator() ?? '.' : wanted);
        });
    }
    document.addEventListener('pointerdown', (event) => {
        touchedLast = event.pointerType === 'touch' || event.pointerType === 'pen';
    }, true);
    document.addEventListener('focusin', update);
    document.addEventListener('focusout', () => setTimeout(update));
    touchScreen.addEventListener?.('change', update);
}
