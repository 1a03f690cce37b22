#pragma once

#include <QString>

// The help file lies beside the program and carries its name: the program's file name with its
// extension replaced by ".hlp", or ".hlp" appended when it has none. The folder and the base name
// stay as they are.
//   "/opt/pellowind/bin/pellowind"     → "/opt/pellowind/bin/pellowind.hlp"
//   "/opt/pellowind/bin/pellowind.bin" → "/opt/pellowind/bin/pellowind.hlp"
//   "/home/ann/v1.2/pellowind"         → "/home/ann/v1.2/pellowind.hlp"
//                                        (a dot in a folder is no extension)
QString helpFileNameFor(const QString &programFileName);

// The help file in `language` (an ISO 639-1 code) beside the English one: the English file's name
// with "_" and the language before ".hlp". That file where it exists, else the English one; English
// is the English file itself.
//   ("/usr/lib/pellowind/pellowind.hlp", "de") → "/usr/lib/pellowind/pellowind_de.hlp"
//   ("/usr/lib/pellowind/pellowind.hlp", "en") → "/usr/lib/pellowind/pellowind.hlp"
//   ("/usr/lib/pellowind/pellowind.hlp", "fr") → "/usr/lib/pellowind/pellowind.hlp"
//                                                 (when there is no pellowind_fr.hlp)
QString languageHelpFileName(const QString &englishFileName, const QString &language);

// The help file name of the running program: its own full file name, as the system reports it
// (links resolved), run through helpFileNameFor, in the user's language (userLanguage) by
// languageHelpFileName. Needs the application object.
QString programHelpFileName();
