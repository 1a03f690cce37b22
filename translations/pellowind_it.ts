<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overflow di numero intero</translation>
    </message>
    <message>
        <source>Error in %1 box</source>
        <translation>Errore nella casella %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. It should lie beside the program.</source>
        <translation>Il file della guida «%1» non è stato trovato. Deve trovarsi nella stessa cartella del programma.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is a folder, not a file.</source>
        <translation>Il file della guida «%1» è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2).</source>
        <translation>Impossibile leggere il file della guida «%1» (%2).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; contains no help topics.</source>
        <translation>Il file della guida «%1» non contiene argomenti.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no contents page.</source>
        <translation>Il file della guida «%1» non ha un sommario.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Il file della guida «%1» non ha un argomento per il contesto %2.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Yards, exact</source>
        <translation>Iarde, esatto</translation>
    </message>
    <message>
        <source>Yards, rounded up</source>
        <translation>Iarde, arrotondato per eccesso</translation>
    </message>
    <message>
        <source>Inches, exact</source>
        <translation>Pollici, esatto</translation>
    </message>
    <message>
        <source>Inches, rounded up</source>
        <translation>Pollici, arrotondato per eccesso</translation>
    </message>
    <message>
        <source>Metres, exact</source>
        <translation>Metri, esatto</translation>
    </message>
    <message>
        <source>Metres, rounded up</source>
        <translation>Metri, arrotondato per eccesso</translation>
    </message>
    <message>
        <source>Centimetres, exact</source>
        <translation>Centimetri, esatto</translation>
    </message>
    <message>
        <source>Centimetres, rounded up</source>
        <translation>Centimetri, arrotondato per eccesso</translation>
    </message>
    <message>
        <source>(exact)</source>
        <translation>(esatto)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Iarde</translation>
    </message>
    <message>
        <source>(rounded up)</source>
        <translation>(arrotondato per eccesso)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
</TS>
