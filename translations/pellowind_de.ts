<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Error in %1 box</source>
        <translation>Fehler im Feld %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Yards box.</source>
        <translation>Geben Sie im Feld Yards eine Länge wie „%1“, „3/8“ oder „2 3/4“ ein.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Inches box.</source>
        <translation>Geben Sie im Feld Zoll eine Länge wie „%1“, „3/8“ oder „2 3/4“ ein.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Metres box.</source>
        <translation>Geben Sie im Feld Meter eine Länge wie „%1“, „3/8“ oder „2 3/4“ ein.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Centimetres box.</source>
        <translation>Geben Sie im Feld Zentimeter eine Länge wie „%1“, „3/8“ oder „2 3/4“ ein.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Unter dem Bruchstrich darf keine 0 stehen.</translation>
    </message>
    <message>
        <source>The length is too large to convert.</source>
        <translation>Die Länge ist zu groß, um sie umzurechnen.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. It should lie beside the program.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden. Sie muss im selben Ordner wie das Programm liegen.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is a folder, not a file.</source>
        <translation>Die Hilfedatei „%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2).</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; contains no help topics.</source>
        <translation>Die Hilfedatei „%1“ enthält keine Hilfethemen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available</source>
        <translation>Die Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no contents page.</source>
        <translation>Die Hilfedatei „%1“ hat keine Inhaltsseite.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema für den Hilfekontext %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Pellowind – fabric length converter</source>
        <translation>Pellowind – Stofflängen umrechnen</translation>
    </message>
    <message>
        <source>Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.</source>
        <translation>Rechnet eine Stofflänge zwischen Yards, Zoll, Metern und Zentimetern um und rundet sie auf, damit Sie wissen, wie viel Sie zuschneiden oder kaufen müssen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the browser (%1)</source>
        <translation>Wie im Browser (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <translation>Wie die Sprache des Browsers (%1)</translation>
    </message>
    <message>
        <source>Point (2.75)</source>
        <translation>Punkt (2.75)</translation>
    </message>
    <message>
        <source>Comma (2,75)</source>
        <translation>Komma (2,75)</translation>
    </message>
    <message>
        <source>Loading the converter…</source>
        <translation>Der Umrechner wird geladen …</translation>
    </message>
    <message>
        <source>A new version of Pellowind is ready.</source>
        <translation>Eine neue Version von Pellowind ist bereit.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help could not be loaded.</source>
        <translation>Die Hilfe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.</source>
        <translation>Pellowind braucht einen Browser, der WebAssembly ausführt. Öffnen Sie diese Seite in einem aktuellen Browser.</translation>
    </message>
    <message>
        <source>The converter could not be loaded. Reload the page to try again.</source>
        <translation>Der Umrechner konnte nicht geladen werden. Laden Sie die Seite neu, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Not a length yet: the other boxes show the last length that could be read.</source>
        <translation>Noch keine Länge: Die anderen Felder zeigen die letzte Länge, die gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Empty the %1 box</source>
        <translation>Feld %1 leeren</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Letzte Umrechnungen</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.</source>
        <translation>Aufgerundet: %1 Yards, %2 Zoll, %3 Meter, %4 Zentimeter.</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.</source>
        <translation>Dieser Browser kann eine so lange Eingabe nicht umrechnen: Kürzen Sie sie auf höchstens 2000 Zeichen.</translation>
    </message>
    <message>
        <source>At the shop</source>
        <translation>Im Laden</translation>
    </message>
    <message>
        <source>At the shop: sold by %1</source>
        <translation>Im Laden: verkauft in Schritten von %1</translation>
    </message>
    <message>
        <source>Sold by</source>
        <translation>Verkauft in Schritten von</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Minimum cut</source>
        <translation>Mindestabnahme</translation>
    </message>
    <message>
        <source>Price of one metre</source>
        <translation>Preis für einen Meter</translation>
    </message>
    <message>
        <source>Price of one yard</source>
        <translation>Preis für ein Yard</translation>
    </message>
    <message>
        <source>Digits of the cost after the separator</source>
        <translation>Nachkommastellen des Betrags</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3)</source>
        <translation>Kaufen: %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3) for %4</source>
        <translation>Kaufen: %1 (%2 × %3) für %4</translation>
    </message>
    <message>
        <source>Not a whole number of steps of %1.</source>
        <translation>Keine ganze Zahl von Schritten zu %1.</translation>
    </message>
    <message>
        <source>Not a price: digits with up to four decimals, no thousands separator.</source>
        <translation>Kein Preis: Ziffern mit höchstens vier Nachkommastellen, ohne Tausendertrennzeichen.</translation>
    </message>
    <message>
        <source>Not a currency code such as EUR or USD.</source>
        <translation>Kein Währungscode wie EUR oder USD.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Yards, exact</source>
        <translation>Yards, genau</translation>
    </message>
    <message>
        <source>Yards, rounded up</source>
        <translation>Yards, aufgerundet</translation>
    </message>
    <message>
        <source>Inches, exact</source>
        <translation>Zoll, genau</translation>
    </message>
    <message>
        <source>Inches, rounded up</source>
        <translation>Zoll, aufgerundet</translation>
    </message>
    <message>
        <source>Metres, exact</source>
        <translation>Meter, genau</translation>
    </message>
    <message>
        <source>Metres, rounded up</source>
        <translation>Meter, aufgerundet</translation>
    </message>
    <message>
        <source>Centimetres, exact</source>
        <translation>Zentimeter, genau</translation>
    </message>
    <message>
        <source>Centimetres, rounded up</source>
        <translation>Zentimeter, aufgerundet</translation>
    </message>
    <message>
        <source>(exact)</source>
        <translation>(genau)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>(rounded up)</source>
        <translation>(aufgerundet)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
