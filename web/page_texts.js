// The converter page's own texts, for lupdate: it reads this plain script (it cannot read the
// page's modules, and never reads HTML), and the build turns the .ts files into the page's
// translations. The page never loads this file; its modules ask for these texts by their English
// words, and the texts the window shares with the page (captions, buttons, messages) stay in the
// window's contexts.

// The page's title, which is the installed app's name too, and its description: their only
// English copy. The site's build writes them into the page, its manifests and its languages.
var pageTitle = QT_TRANSLATE_NOOP("Page", "Pellowind – fabric length converter");
var pageDescription = QT_TRANSLATE_NOOP("Page",
    "Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.");

var pageTexts = [
    // The pickers of the language and the decimal separator. %1 is the browser's language by
    // its own name ("Deutsch"), or the separator it gives, as in "2,75".
    QT_TRANSLATE_NOOP("Page", "Language"),
    QT_TRANSLATE_NOOP("Page", "As the browser (%1)"),
    QT_TRANSLATE_NOOP("Page", "Decimal separator"),
    QT_TRANSLATE_NOOP("Page", "As the browser's language (%1)"),
    QT_TRANSLATE_NOOP("Page", "Point (2.75)"),
    QT_TRANSLATE_NOOP("Page", "Comma (2,75)"),

    // While the engine loads, when the browser cannot run it, and when it could not be loaded.
    QT_TRANSLATE_NOOP("Page", "Loading the converter…"),
    QT_TRANSLATE_NOOP("Page",
        "Pellowind needs a browser that runs WebAssembly. Open this page in a current browser."),
    QT_TRANSLATE_NOOP("Page", "The converter could not be loaded. Reload the page to try again."),

    // A new version, once cached, offered to the user: taken at once, or later (the notice goes).
    QT_TRANSLATE_NOOP("Page", "A new version of Pellowind is ready."),
    QT_TRANSLATE_NOOP("Page", "Reload"),
    QT_TRANSLATE_NOOP("Page", "Later"),

    // The error dialog's button.
    QT_TRANSLATE_NOOP("Page", "OK"),

    // While the typed text does not read: a line under the boxes, which still show the last
    // length that did.
    QT_TRANSLATE_NOOP("Page", "Not a length yet: the other boxes show the last length that could be read."),
    // The button inside an entry box that empties it; %1 is the box's unit ("Yards").
    QT_TRANSLATE_NOOP("Page", "Empty the %1 box"),
    // The conversions kept on this device, under the form, and its buttons.
    QT_TRANSLATE_NOOP("Page", "Recent conversions"),
    QT_TRANSLATE_NOOP("Page", "Share link"),
    QT_TRANSLATE_NOOP("Page", "Clear history"),
    // A short note after one tap copied a rounded-up text (%1) or the link to the conversion.
    QT_TRANSLATE_NOOP("Page", "Copied: %1"),
    QT_TRANSLATE_NOOP("Page", "Link copied"),
    // Said by a screen reader once typing pauses: the four rounded-up texts.
    QT_TRANSLATE_NOOP("Page", "Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres."),
    // The row of keys over a phone's keyboard, for a screen reader: the row, and its space key.
    QT_TRANSLATE_NOOP("Page", "Fractions"),
    QT_TRANSLATE_NOOP("Page", "Space"),
    // A browser without workers converts entries of up to 2,000 characters only.
    QT_TRANSLATE_NOOP("Page",
        "This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer."),

    // The help beside or over the form.
    QT_TRANSLATE_NOOP("Page", "Close"),
    QT_TRANSLATE_NOOP("Page", "The help could not be loaded."),

    // The shop's settings below the form and the line of what to buy there. %1 of the summary is
    // a step ("25 cm"); in the line %1 is the length to buy ("2.75 m"), %2 the count of steps,
    // %3 the step ("25 cm") and %4 the cost with its currency ("41,22 €").
    QT_TRANSLATE_NOOP("Page", "At the shop"),
    QT_TRANSLATE_NOOP("Page", "At the shop: sold by %1"),
    QT_TRANSLATE_NOOP("Page", "Sold by"),
    QT_TRANSLATE_NOOP("Page", "Not set"),
    QT_TRANSLATE_NOOP("Page", "Minimum cut"),
    QT_TRANSLATE_NOOP("Page", "Price of one metre"),
    QT_TRANSLATE_NOOP("Page", "Price of one yard"),
    QT_TRANSLATE_NOOP("Page", "Digits of the cost after the separator"),
    QT_TRANSLATE_NOOP("Page", "Currency"),
    QT_TRANSLATE_NOOP("Page", "Buy %1 (%2 × %3)"),
    QT_TRANSLATE_NOOP("Page", "Buy %1 (%2 × %3) for %4"),
    QT_TRANSLATE_NOOP("Page", "Not a whole number of steps of %1."),
    QT_TRANSLATE_NOOP("Page", "Not a price: digits with up to four decimals, no thousands separator."),
    QT_TRANSLATE_NOOP("Page", "Not a currency code such as EUR or USD."),
];
