<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <source>Error in %1 box</source>
        <translation>Error en el campo %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Yards box.</source>
        <translation>Escriba una longitud como «%1», «3/8» o «2 3/4» en el campo Yardas.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Inches box.</source>
        <translation>Escriba una longitud como «%1», «3/8» o «2 3/4» en el campo Pulgadas.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Metres box.</source>
        <translation>Escriba una longitud como «%1», «3/8» o «2 3/4» en el campo Metros.</translation>
    </message>
    <message>
        <source>Type a length such as &quot;%1&quot;, &quot;3/8&quot; or &quot;2 3/4&quot; in the Centimetres box.</source>
        <translation>Escriba una longitud como «%1», «3/8» o «2 3/4» en el campo Centímetros.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below the line.</source>
        <translation>El denominador de una fracción no puede ser 0.</translation>
    </message>
    <message>
        <source>The length is too large to convert.</source>
        <translation>La longitud es demasiado grande para convertirla.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. It should lie beside the program.</source>
        <translation>No se encontró el archivo de ayuda «%1». Debe estar en la misma carpeta que el programa.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is a folder, not a file.</source>
        <translation>El archivo de ayuda «%1» es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2).</source>
        <translation>No se pudo leer el archivo de ayuda «%1» (%2).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; contains no help topics.</source>
        <translation>El archivo de ayuda «%1» no contiene temas de ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no contents page.</source>
        <translation>El archivo de ayuda «%1» no tiene página de contenido.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>El archivo de ayuda «%1» no tiene ningún tema para el contexto de ayuda %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Pellowind – fabric length converter</source>
        <translation>Pellowind – conversor de longitudes de tela</translation>
    </message>
    <message>
        <source>Converts a length of fabric between yards, inches, metres and centimetres, and rounds it up to what to cut or buy.</source>
        <translation>Convierte una longitud de tela entre yardas, pulgadas, metros y centímetros, y la redondea hacia arriba para saber cuánto hay que cortar o comprar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the browser (%1)</source>
        <translation>El del navegador (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <translation>El del idioma del navegador (%1)</translation>
    </message>
    <message>
        <source>Point (2.75)</source>
        <translation>Punto (2.75)</translation>
    </message>
    <message>
        <source>Comma (2,75)</source>
        <translation>Coma (2,75)</translation>
    </message>
    <message>
        <source>Loading the converter…</source>
        <translation>Cargando el conversor…</translation>
    </message>
    <message>
        <source>A new version of Pellowind is ready.</source>
        <translation>Hay una nueva versión de Pellowind lista para usar.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The help could not be loaded.</source>
        <translation>No se ha podido cargar la ayuda.</translation>
    </message>
    <message>
        <source>Pellowind needs a browser that runs WebAssembly. Open this page in a current browser.</source>
        <translation>Pellowind necesita un navegador que ejecute WebAssembly. Abra esta página en un navegador actual.</translation>
    </message>
    <message>
        <source>The converter could not be loaded. Reload the page to try again.</source>
        <translation>No se ha podido cargar el conversor. Recargue la página para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Not a length yet: the other boxes show the last length that could be read.</source>
        <translation>Todavía no es una longitud: los demás campos muestran la última longitud que se pudo leer.</translation>
    </message>
    <message>
        <source>Empty the %1 box</source>
        <translation>Vaciar el campo %1</translation>
    </message>
    <message>
        <source>Recent conversions</source>
        <translation>Conversiones recientes</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Rounded up: %1 yards, %2 inches, %3 metres, %4 centimetres.</source>
        <translation>Redondeado hacia arriba: %1 yardas, %2 pulgadas, %3 metros, %4 centímetros.</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fracciones</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>This browser cannot convert an entry this long: shorten it to 2,000 characters or fewer.</source>
        <translation>Este navegador no puede convertir una entrada tan larga: acórtela a 2000 caracteres como máximo.</translation>
    </message>
    <message>
        <source>At the shop</source>
        <translation>En la tienda</translation>
    </message>
    <message>
        <source>At the shop: sold by %1</source>
        <translation>En la tienda: se vende por %1</translation>
    </message>
    <message>
        <source>Sold by</source>
        <translation>Se vende por</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Minimum cut</source>
        <translation>Corte mínimo</translation>
    </message>
    <message>
        <source>Price of one metre</source>
        <translation>Precio de un metro</translation>
    </message>
    <message>
        <source>Price of one yard</source>
        <translation>Precio de una yarda</translation>
    </message>
    <message>
        <source>Digits of the cost after the separator</source>
        <translation>Decimales del importe</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3)</source>
        <translation>Comprar: %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Buy %1 (%2 × %3) for %4</source>
        <translation>Comprar: %1 (%2 × %3) por %4</translation>
    </message>
    <message>
        <source>Not a whole number of steps of %1.</source>
        <translation>No es un múltiplo entero de %1.</translation>
    </message>
    <message>
        <source>Not a price: digits with up to four decimals, no thousands separator.</source>
        <translation>No es un precio: cifras con cuatro decimales como máximo, sin separador de miles.</translation>
    </message>
    <message>
        <source>Not a currency code such as EUR or USD.</source>
        <translation>No es un código de moneda como EUR o USD.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Yards, exact</source>
        <translation>Yardas, exacto</translation>
    </message>
    <message>
        <source>Yards, rounded up</source>
        <translation>Yardas, redondeado hacia arriba</translation>
    </message>
    <message>
        <source>Inches, exact</source>
        <translation>Pulgadas, exacto</translation>
    </message>
    <message>
        <source>Inches, rounded up</source>
        <translation>Pulgadas, redondeado hacia arriba</translation>
    </message>
    <message>
        <source>Metres, exact</source>
        <translation>Metros, exacto</translation>
    </message>
    <message>
        <source>Metres, rounded up</source>
        <translation>Metros, redondeado hacia arriba</translation>
    </message>
    <message>
        <source>Centimetres, exact</source>
        <translation>Centímetros, exacto</translation>
    </message>
    <message>
        <source>Centimetres, rounded up</source>
        <translation>Centímetros, redondeado hacia arriba</translation>
    </message>
    <message>
        <source>(exact)</source>
        <translation>(exacto)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>(rounded up)</source>
        <translation>(redondeado hacia arriba)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>
