// The error dialog's lines for an error the engine answered, in the page's language. The engine
// composes both (its error_messages.h is their one home, and the .ts files translate them in the
// context "ErrorDisplay"); this module only translates what it is given and puts the argument in.
//
//   errorLines({ className: 'EConvertError', cause: 'UnreadableEntry',
//                shown: { format: 'Error in %1 box', argument: 'FromYards' },
//                hint: { format: 'Type a length such as "%1", "3/8" or "2 3/4" in the Yards box.',
//                        argument: '2,75' }, … })
//     -> { message: 'Fehler im Feld FromYards.',
//          hint: 'Geben Sie im Feld Yards eine Länge wie „2,75“, „3/8“ oder „2 3/4“ ein.' }
//
// `message` is the window's message, with its full stop; `hint` says what to do instead, by the
// error's cause (`error.cause`: 'UnreadableEntry', 'ZeroDenominator' or 'TooLarge'), and is ''
// when the engine gives none.

import { tr } from './i18n.js';

const context = 'ErrorDisplay';

function line({ format, argument }) {
    return tr(context, format, argument);
}

export function errorLines(error) {
    return {
        message: `${line(error.shown)}.`,
        hint: error.hint.format ? line(error.hint) : '',
    };
}
