// Tells a screen reader what to buy, once per conversion: when typing pauses, or at once on Enter
// and Calculate, through a polite live region, so that it never talks over each key.

import { ROUNDED_BOXES } from './engine/box-names.js';

const pauseMs = 1000;
let timer = 0;
let lastSaid = '';
let hooks = { tr: (context, source) => source };

function say(text) {
    if (text === lastSaid)
        return;
    lastSaid = text;
    document.getElementById('Announce').textContent = text;
}

export function announceConversion({ texts, settled }) {
    const rounded = ROUNDED_BOXES.map((box) => texts[box].trim());
    const text = hooks.tr('Page', 'Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.',
        ...rounded);
    clearTimeout(timer);
    if (settled)
        say(text);
    else
        timer = setTimeout(() => say(text), pauseMs);
}

// Typing on after a pause, or emptying the form, means the next conversion is news again.
export function forgetAnnounced() {
    clearTimeout(timer);
    lastSaid = '';
}

export function startAnnouncing(given) {
    hooks = { ...hooks, ...given };
}
