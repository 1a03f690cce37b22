<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement de capacité d’entier</translation>
    </message>
    <message>
        <source>Error in %1 box</source>
        <translation>Erreur dans le champ %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Yards box.</source>
        <translation>Tapez une longueur comme «&#xa0;%1&#xa0;», «&#xa0;3/8&#xa0;» ou «&#xa0;2 3/4&#xa0;» dans le champ Yards.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Inches box.</source>
        <translation>Tapez une longueur comme «&#xa0;%1&#xa0;», «&#xa0;3/8&#xa0;» ou «&#xa0;2 3/4&#xa0;» dans le champ Pouces.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Metres box.</source>
        <translation>Tapez une longueur comme «&#xa0;%1&#xa0;», «&#xa0;3/8&#xa0;» ou «&#xa0;2 3/4&#xa0;» dans le champ Mètres.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Centimetres box.</source>
        <translation>Tapez une longueur comme «&#xa0;%1&#xa0;», «&#xa0;3/8&#xa0;» ou «&#xa0;2 3/4&#xa0;» dans le champ Centimètres.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>Le dénominateur d’une fraction ne peut pas être 0.</translation>
    </message>
    <message>
        <source>The length is too large to convert.</source>
        <translation>La longueur est trop grande pour être convertie.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. It should lie beside the program.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est introuvable. Il doit se trouver dans le même dossier que le programme.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is a folder, not a file.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2).</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; contains no help topics.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» ne contient aucune rubrique.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no contents page.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas de sommaire.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas de rubrique pour le contexte d’aide %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Pellowind – fabric length converter</source>
        <translation>Pellowind – convertisseur de longueurs de tissu</translation>
    </message>
    <message>
        <source>Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.</source>
        <translation>Convertit une longueur de tissu entre yards, pouces, mètres et centimètres, et l’arrondit à la valeur supérieure pour indiquer ce qu’il faut couper ou acheter.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>As the browser (%1)</source>
        <translation>Celle du navigateur (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <translation>Celui du navigateur (%1)</translation>
    </message>
    <message>
        <source>Point (2.75)</source>
        <translation>Point (2.75)</translation>
    </message>
    <message>
        <source>Comma (2,75)</source>
        <translation>Virgule (2,75)</translation>
    </message>
    <message>
        <source>Loading the converter…</source>
        <translation>Chargement du convertisseur…</translation>
    </message>
    <message>
        <source>A new version of Pellowind is ready.</source>
        <translation>Une nouvelle version de Pellowind est prête.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The help could not be loaded.</source>
        <translation>L’aide n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.</source>
        <translation>Pellowind a besoin d’un navigateur qui exécute WebAssembly. Ouvrez cette page dans un navigateur récent.</translation>
    </message>
    <message>
        <source>The converter could not be loaded. Reload the page to try again.</source>
        <translation>Le convertisseur n’a pas pu être chargé. Rechargez la page pour réessayer.</translation>
    </message>
    <message>
        <source>Not a length yet: the other boxes show the last length that could be read.</source>
        <translation>Pas encore une longueur&#xa0;: les autres champs montrent la dernière longueur qui a pu être lue.</translation>
    </message>
    <message>
        <source>Empty the %1 box</source>
        <translation>Vider le champ %1</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Conversions récentes</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Partager le lien</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.</source>
        <translation>Arrondi supérieur&#xa0;: %1 yards, %2 pouces, %3 mètres, %4 centimètres.</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Touches de fraction</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.</source>
        <translation>Ce navigateur ne peut pas convertir une saisie aussi longue&#xa0;: raccourcissez-la à 2000 caractères au plus.</translation>
    </message>
    <message>
        <source>At the shop</source>
        <translation>En magasin</translation>
    </message>
    <message>
        <source>At the shop: sold by %1</source>
        <translation>En magasin&#xa0;: vendu par %1</translation>
    </message>
    <message>
        <source>Sold by</source>
        <translation>Vendu par</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Minimum cut</source>
        <translation>Coupe minimale</translation>
    </message>
    <message>
        <source>Price of one metre</source>
        <translation>Prix d’un mètre</translation>
    </message>
    <message>
        <source>Price of one yard</source>
        <translation>Prix d’un yard</translation>
    </message>
    <message>
        <source>Digits of the cost after the separator</source>
        <translation>Décimales du montant</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3)</source>
        <translation>À acheter&#xa0;: %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3) for %4</source>
        <translation>À acheter&#xa0;: %1 (%2 × %3) pour %4</translation>
    </message>
    <message>
        <source>Not a whole number of steps of %1.</source>
        <translation>Ce n’est pas un multiple entier de %1.</translation>
    </message>
    <message>
        <source>Not a price: digits with up to four decimals, no thousands separator.</source>
        <translation>Ce n’est pas un prix&#xa0;: des chiffres avec au plus quatre décimales, sans séparateur des milliers.</translation>
    </message>
    <message>
        <source>Not a currency code such as EUR or USD.</source>
        <translation>Ce n’est pas un code de devise comme EUR ou USD.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Yards, exact</source>
        <translation>Yards, exact</translation>
    </message>
    <message>
        <source>Yards, rounded up</source>
        <translation>Yards, arrondi supérieur</translation>
    </message>
    <message>
        <source>Inches, exact</source>
        <translation>Pouces, exact</translation>
    </message>
    <message>
        <source>Inches, rounded up</source>
        <translation>Pouces, arrondi supérieur</translation>
    </message>
    <message>
        <source>Metres, exact</source>
        <translation>Mètres, exact</translation>
    </message>
    <message>
        <source>Metres, rounded up</source>
        <translation>Mètres, arrondi supérieur</translation>
    </message>
    <message>
        <source>Centimetres, exact</source>
        <translation>Centimètres, exact</translation>
    </message>
    <message>
        <source>Centimetres, rounded up</source>
        <translation>Centimètres, arrondi supérieur</translation>
    </message>
    <message>
        <source>(exact)</source>
        <translation>(exact)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>(rounded up)</source>
        <translation>(arrondi supérieur)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
