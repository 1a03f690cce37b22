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

// The help file name of the running program: its own full file name, as the system reports it
// (links resolved), run through helpFileNameFor. Needs the application object.
QString programHelpFileName();
