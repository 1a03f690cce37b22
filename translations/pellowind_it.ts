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
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Yards box.</source>
        <translation>Scrivete una lunghezza come «%1», «3/8» o «2 3/4» nella casella Iarde.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Inches box.</source>
        <translation>Scrivete una lunghezza come «%1», «3/8» o «2 3/4» nella casella Pollici.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Metres box.</source>
        <translation>Scrivete una lunghezza come «%1», «3/8» o «2 3/4» nella casella Metri.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Centimetres box.</source>
        <translation>Scrivete una lunghezza come «%1», «3/8» o «2 3/4» nella casella Centimetri.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Il denominatore di una frazione non può essere 0.</translation>
    </message>
    <message>
        <source>The length is too large to convert.</source>
        <translation>La lunghezza è troppo grande per essere convertita.</translation>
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
    <name>Page</name>
    <message>
        <source>Pellowind – fabric length converter</source>
        <translation>Pellowind – convertitore di lunghezze di tessuto</translation>
    </message>
    <message>
        <source>Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.</source>
        <translation>Converte una lunghezza di tessuto tra iarde, pollici, metri e centimetri e la arrotonda per eccesso, per sapere quanto tagliare o comprare.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>As the browser (%1)</source>
        <translation>Quella del browser (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <translation>Quello della lingua del browser (%1)</translation>
    </message>
    <message>
        <source>Point (2.75)</source>
        <translation>Punto (2.75)</translation>
    </message>
    <message>
        <source>Comma (2,75)</source>
        <translation>Virgola (2,75)</translation>
    </message>
    <message>
        <source>Loading the converter…</source>
        <translation>Caricamento del convertitore…</translation>
    </message>
    <message>
        <source>A new version of Pellowind is ready.</source>
        <translation>È pronta una nuova versione di Pellowind.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The help could not be loaded.</source>
        <translation>Non è stato possibile caricare la guida.</translation>
    </message>
    <message>
        <source>Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.</source>
        <translation>Pellowind ha bisogno di un browser che esegua WebAssembly. Aprite questa pagina in un browser aggiornato.</translation>
    </message>
    <message>
        <source>The converter could not be loaded. Reload the page to try again.</source>
        <translation>Non è stato possibile caricare il convertitore. Ricaricate la pagina per riprovare.</translation>
    </message>
    <message>
        <source>Not a length yet: the other boxes show the last length that could be read.</source>
        <translation>Non è ancora una lunghezza: le altre caselle mostrano l’ultima lunghezza che si è potuta leggere.</translation>
    </message>
    <message>
        <source>Empty the %1 box</source>
        <translation>Svuota la casella %1</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Conversioni recenti</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Condividi link</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiato: %1</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.</source>
        <translation>Arrotondato per eccesso: %1 iarde, %2 pollici, %3 metri, %4 centimetri.</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Frazioni</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.</source>
        <translation>Questo browser non può convertire una voce così lunga: accorciala a 2000 caratteri al massimo.</translation>
    </message>
    <message>
        <source>At the shop</source>
        <translation>In negozio</translation>
    </message>
    <message>
        <source>At the shop: sold by %1</source>
        <translation>In negozio: venduto a multipli di %1</translation>
    </message>
    <message>
        <source>Sold by</source>
        <translation>Venduto a multipli di</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Minimum cut</source>
        <translation>Taglio minimo</translation>
    </message>
    <message>
        <source>Price of one metre</source>
        <translation>Prezzo di un metro</translation>
    </message>
    <message>
        <source>Price of one yard</source>
        <translation>Prezzo di una iarda</translation>
    </message>
    <message>
        <source>Digits of the cost after the separator</source>
        <translation>Decimali dell’importo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3)</source>
        <translation>Da comprare: %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3) for %4</source>
        <translation>Da comprare: %1 (%2 × %3) per %4</translation>
    </message>
    <message>
        <source>Not a whole number of steps of %1.</source>
        <translation>Non è un multiplo intero di %1.</translation>
    </message>
    <message>
        <source>Not a price: digits with up to four decimals, no thousands separator.</source>
        <translation>Non è un prezzo: cifre con al massimo quattro decimali, senza separatore delle migliaia.</translation>
    </message>
    <message>
        <source>Not a currency code such as EUR or USD.</source>
        <translation>Non è un codice di valuta come EUR o USD.</translation>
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
