<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul met drijvende komma</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige bewerking met drijvende komma</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop met drijvende komma</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overloop van geheel getal</translation>
    </message>
    <message>
        <source>Error in %1 box</source>
        <translation>Fout in het vak %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Yards box.</source>
        <translation>Typ een lengte zoals ‘%1’, ‘3/8’ of ‘2 3/4’ in het vak Yard.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Inches box.</source>
        <translation>Typ een lengte zoals ‘%1’, ‘3/8’ of ‘2 3/4’ in het vak Inch.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Metres box.</source>
        <translation>Typ een lengte zoals ‘%1’, ‘3/8’ of ‘2 3/4’ in het vak Meter.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Centimetres box.</source>
        <translation>Typ een lengte zoals ‘%1’, ‘3/8’ of ‘2 3/4’ in het vak Centimeter.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>De noemer van een breuk kan geen 0 zijn.</translation>
    </message>
    <message>
        <source>The length is too large to convert.</source>
        <translation>De lengte is te groot om om te rekenen.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. It should lie beside the program.</source>
        <translation>Het helpbestand ‘%1’ is niet gevonden. Het moet in dezelfde map staan als het programma.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is a folder, not a file.</source>
        <translation>Het helpbestand ‘%1’ is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2).</source>
        <translation>Het helpbestand ‘%1’ kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; contains no help topics.</source>
        <translation>Het helpbestand ‘%1’ bevat geen onderwerpen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available</source>
        <translation>De help is niet beschikbaar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no contents page.</source>
        <translation>Het helpbestand ‘%1’ heeft geen inhoudspagina.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Het helpbestand ‘%1’ heeft geen onderwerp voor helpcontext %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Pellowind – fabric length converter</source>
        <translation>Pellowind – omrekenaar voor stoflengtes</translation>
    </message>
    <message>
        <source>Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.</source>
        <translation>Rekent een stoflengte om tussen yard, inch, meter en centimeter en rondt die naar boven af, zodat u weet hoeveel u moet knippen of kopen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>As the browser (%1)</source>
        <translation>Zoals in de browser (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <translation>Zoals de taal van de browser (%1)</translation>
    </message>
    <message>
        <source>Point (2.75)</source>
        <translation>Punt (2.75)</translation>
    </message>
    <message>
        <source>Comma (2,75)</source>
        <translation>Komma (2,75)</translation>
    </message>
    <message>
        <source>Loading the converter…</source>
        <translation>De omrekenaar wordt geladen…</translation>
    </message>
    <message>
        <source>A new version of Pellowind is ready.</source>
        <translation>Er staat een nieuwe versie van Pellowind klaar.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The help could not be loaded.</source>
        <translation>De help kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.</source>
        <translation>Pellowind heeft een browser nodig die WebAssembly uitvoert. Open deze pagina in een recente browser.</translation>
    </message>
    <message>
        <source>The converter could not be loaded. Reload the page to try again.</source>
        <translation>De omrekenaar kon niet worden geladen. Laad de pagina opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>Not a length yet: the other boxes show the last length that could be read.</source>
        <translation>Nog geen lengte: de andere vakken tonen de laatste lengte die gelezen kon worden.</translation>
    </message>
    <message>
        <source>Empty the %1 box</source>
        <translation>Vak %1 leegmaken</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Recente omrekeningen</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Link delen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Gekopieerd: %1</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link gekopieerd</translation>
    </message>
    <message>
        <source>Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.</source>
        <translation>Naar boven afgerond: %1 yard, %2 inch, %3 meter, %4 centimeter.</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Breuken</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.</source>
        <translation>Deze browser kan zo’n lange invoer niet omrekenen: kort hem in tot hoogstens 2000 tekens.</translation>
    </message>
    <message>
        <source>At the shop</source>
        <translation>In de winkel</translation>
    </message>
    <message>
        <source>At the shop: sold by %1</source>
        <translation>In de winkel: verkocht per %1</translation>
    </message>
    <message>
        <source>Sold by</source>
        <translation>Verkocht per</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Minimum cut</source>
        <translation>Minimale afname</translation>
    </message>
    <message>
        <source>Price of one metre</source>
        <translation>Prijs van een meter</translation>
    </message>
    <message>
        <source>Price of one yard</source>
        <translation>Prijs van een yard</translation>
    </message>
    <message>
        <source>Digits of the cost after the separator</source>
        <translation>Decimalen van het bedrag</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3)</source>
        <translation>Kopen: %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3) for %4</source>
        <translation>Kopen: %1 (%2 × %3) voor %4</translation>
    </message>
    <message>
        <source>Not a whole number of steps of %1.</source>
        <translation>Geen geheel veelvoud van %1.</translation>
    </message>
    <message>
        <source>Not a price: digits with up to four decimals, no thousands separator.</source>
        <translation>Geen prijs: cijfers met hoogstens vier decimalen, zonder scheidingsteken voor duizendtallen.</translation>
    </message>
    <message>
        <source>Not a currency code such as EUR or USD.</source>
        <translation>Geen valutacode zoals EUR of USD.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Yards, exact</source>
        <translation>Yard, exact</translation>
    </message>
    <message>
        <source>Yards, rounded up</source>
        <translation>Yard, naar boven afgerond</translation>
    </message>
    <message>
        <source>Inches, exact</source>
        <translation>Inch, exact</translation>
    </message>
    <message>
        <source>Inches, rounded up</source>
        <translation>Inch, naar boven afgerond</translation>
    </message>
    <message>
        <source>Metres, exact</source>
        <translation>Meter, exact</translation>
    </message>
    <message>
        <source>Metres, rounded up</source>
        <translation>Meter, naar boven afgerond</translation>
    </message>
    <message>
        <source>Centimetres, exact</source>
        <translation>Centimeter, exact</translation>
    </message>
    <message>
        <source>Centimetres, rounded up</source>
        <translation>Centimeter, naar boven afgerond</translation>
    </message>
    <message>
        <source>(exact)</source>
        <translation>(exact)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>(rounded up)</source>
        <translation>(naar boven afgerond)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
