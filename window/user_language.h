#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks: English, or one of its translations. The translations are
// files beside the program ("pellowind_de.qm" in its folder "translations"); Qt's own, for the
// standard buttons and key names, come from Qt's translations folder.

// The languages there is a translation for, by their ISO 639-1 codes, as translations/languages
// lists them: "de", "fr", ...
QStringList translatedLanguages();

// The first of the user's languages, most wanted first as QLocale::uiLanguages() gives them, that
// is English or has a translation; English when none has. Only the language counts, not the
// country or script:
//   { "de-AT", "de" }          → "de"
//   { "en-GB", "fr-FR" }       → "en"   (English is wanted before French)
//   { "pt-BR", "pt", "it" }    → "it"
//   { "ja-JP" }, { "C" }, { }  → "en"
QString chooseLanguage(const QStringList &uiLanguages);

// chooseLanguage of the user's settings: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them.
QString userLanguage();

// Installs the program's translation into `language` from `folder`, and Qt's own, on the
// application; English installs nothing. False when the program's translation could not be
// loaded, which leaves the program in English.
bool installTranslations(const QString &language, const QString &folder);

// The program's translations folder: "translations" beside the program. Needs the application
// object.
QString programTranslationsFolder();
