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
