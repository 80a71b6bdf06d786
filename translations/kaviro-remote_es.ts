<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Checking Device Version</source>
        <translation>Comprobando la versión del equipo</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Status : Ready</source>
        <translation>Estado: listo</translation>
    </message>
    <message>
        <source>Status : Sending Firmware</source>
        <translation>Estado: enviando el firmware</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>La carpeta %1 no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>Selection Folder</source>
        <translation>Selección de carpeta</translation>
    </message>
</context>
<context>
    <name>InteractiveSearch</name>
    <message>
        <source>Model: NOT RECOGNIZED</source>
        <extracomment>The main window&apos;s model label after a search that found no meter it knows.</extracomment>
        <translation>Modelo: NO RECONOCIDO</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <extracomment>The main window&apos;s model label while the ports are searched.</extracomment>
        <translation>Buscando...</translation>
    </message>
</context>
<context>
    <name>JobSteps</name>
    <message>
        <source>Uploading loader</source>
        <translation>Enviando el cargador</translation>
    </message>
    <message>
        <source>Writing firmware</source>
        <translation>Escribiendo el firmware</translation>
    </message>
    <message>
        <source>Writing channel plans</source>
        <translation>Escribiendo los planes de canales</translation>
    </message>
    <message>
        <source>Erasing sector %1 of %2</source>
        <extracomment>A step of the upgrade: &quot;Erasing sector 2 of 6&quot;.</extracomment>
        <translation>Borrando el sector %1 de %2</translation>
    </message>
    <message>
        <source>Erasing Sector : %1</source>
        <extracomment>%1 is the meter&apos;s sector number.</extracomment>
        <translation>Borrando sector: %1</translation>
    </message>
    <message>
        <source>Erased Sector : %1</source>
        <translation>Sector borrado: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Waiting for the meter</source>
        <translation>Esperando al equipo</translation>
    </message>
    <message>
        <source>Waiting for the loader to start</source>
        <translation>Esperando a que arranque el cargador</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>System</source>
        <extracomment>The Language choice that follows the system&apos;s language.</extracomment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>LevelsChart</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Levels (%1)</source>
        <translation>Niveles (%1)</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Legend: the level of an analogue channel.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Ch.Pwr</source>
        <extracomment>Legend: the channel power of a digital channel, as the viewer&apos;s column title.</extracomment>
        <translation>Ch.Pwr</translation>
    </message>
    <message>
        <source>Under</source>
        <extracomment>Legend: a value below the meter&apos;s range.</extracomment>
        <translation>Por debajo</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>Legend: a value above the meter&apos;s range.</extracomment>
        <translation>Por encima</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Legend: the logger&apos;s level threshold.</extracomment>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>No measured channels</source>
        <translation>Ningún canal medido</translation>
    </message>
</context>
<context>
    <name>LoaderJob</name>
    <message>
        <source>Sending Loader File...</source>
        <extracomment>The transfer window&apos;s caption.</extracomment>
        <translation>Enviando el archivo del cargador...</translation>
    </message>
    <message>
        <source>Begin Data Transmit</source>
        <translation>Inicio de la transmisión de datos</translation>
    </message>
</context>
<context>
    <name>LoggerReport</name>
    <message>
        <source>min %1</source>
        <extracomment>A limit in a verdict&apos;s reason: &quot;min 60 dBuV&quot;.</extracomment>
        <translation>mín. %1</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>máx. %1</translation>
    </message>
    <message>
        <source>%1 not measured</source>
        <extracomment>Why a channel is not judged: %1 is the measurement (&quot;C/N&quot;, &quot;Level&quot;).</extracomment>
        <translation>%1 sin medir</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 ilegible</translation>
    </message>
    <message>
        <source>no limits</source>
        <extracomment>Why a channel is not judged.</extracomment>
        <translation>sin límites</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>A channel&apos;s verdict in the report.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A channel&apos;s verdict in the report.</extracomment>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Not judged</source>
        <extracomment>A channel&apos;s verdict in the report: no limit could be applied.</extracomment>
        <translation>Sin evaluar</translation>
    </message>
    <message>
        <source>The limits file %1 could not be written</source>
        <translation>No se ha podido escribir el archivo de límites %1</translation>
    </message>
    <message>
        <source>The limits file %1 could not be read</source>
        <translation>No se ha podido leer el archivo de límites %1</translation>
    </message>
    <message>
        <source>The limits file %1: %2 is not a number (&quot;%3&quot;)</source>
        <extracomment>%1 the file, %2 the key in it (not translated), %3 its value.</extracomment>
        <translation>Archivo de límites %1: %2 no es un número («%3»)</translation>
    </message>
    <message>
        <source>%1 %2 to %3 dBµV</source>
        <extracomment>A limit line of the report: %1 what (&quot;Analogue level&quot;), %2 to %3 the range.</extracomment>
        <translation>%1 de %2 a %3 dBµV</translation>
    </message>
    <message>
        <source>%1 at least %2 dBµV</source>
        <translation>%1 como mínimo %2 dBµV</translation>
    </message>
    <message>
        <source>%1 at most %2 dBµV</source>
        <translation>%1 como máximo %2 dBµV</translation>
    </message>
    <message>
        <source>%1 at least %2 dB</source>
        <translation>%1 como mínimo %2 dB</translation>
    </message>
    <message>
        <source>Analogue level</source>
        <translation>Nivel analógico</translation>
    </message>
    <message>
        <source>Analogue C/N</source>
        <extracomment>Carrier-to-noise ratio of the analogue channels.</extracomment>
        <translation>C/N analógica</translation>
    </message>
    <message>
        <source>Analogue V/A</source>
        <extracomment>Vision-to-audio carrier ratio of the analogue channels.</extracomment>
        <translation>V/A analógica</translation>
    </message>
    <message>
        <source>Digital channel power</source>
        <translation>Potencia de canal digital</translation>
    </message>
    <message>
        <source>Digital MER</source>
        <extracomment>Modulation error ratio of the digital channels.</extracomment>
        <translation>MER digital</translation>
    </message>
    <message>
        <source>Ch.Pwr</source>
        <extracomment>The measurement in a verdict&apos;s reason: channel power of a digital channel, as the viewer&apos;s column title.</extracomment>
        <translation>Ch.Pwr</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>units unknown</source>
        <extracomment>Why a channel is not judged: the logger names no units it knows.</extracomment>
        <translation>unidades desconocidas</translation>
    </message>
    <message>
        <source>The logger file %1 could not be read</source>
        <translation>No se ha podido leer el archivo de registro %1</translation>
    </message>
    <message>
        <source>The logger file %1 is of an unknown device (%2)</source>
        <translation>El archivo de registro %1 es de un equipo desconocido (%2)</translation>
    </message>
    <message>
        <source>The logger file %1 holds all loggers in one file; a report needs one file per logger</source>
        <translation>El archivo de registro %1 contiene todos los registros en un solo archivo; un informe necesita un archivo por registro</translation>
    </message>
    <message>
        <source>The logger file %1 could not be read: it holds no measurements</source>
        <translation>No se ha podido leer el archivo de registro %1: no contiene medidas</translation>
    </message>
    <message>
        <source>The logger file %1 is not of the same family of meters as %2</source>
        <translation>El archivo de registro %1 no es de la misma familia de medidores que %2</translation>
    </message>
    <message>
        <source>not measured</source>
        <extracomment>Why a channel is not judged: the logger holds no level for it.</extracomment>
        <translation>sin medir</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Another instance of this software is currently running on this machine</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Ya se está ejecutando otra instancia de este programa en este equipo</translation>
    </message>
    <message>
        <source>Detected equipment without principal program. Select the model manually</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Se ha detectado un equipo sin programa principal. Seleccione el modelo manualmente</translation>
    </message>
    <message>
        <source>Not recognized equipment</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Equipo no reconocido</translation>
    </message>
    <message>
        <source>Incorrect selection of equipment</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Selección de equipo incorrecta</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Error : No ChannelPlan Library</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no hay biblioteca de planes de canales</translation>
    </message>
    <message>
        <source>Error:Incorrect Offset</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: desplazamiento incorrecto</translation>
    </message>
    <message>
        <source>Incorrect Format File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>Your Model Can&apos;t Receive Frequency Greater Than 50.00 MHz</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Su modelo no puede recibir frecuencias superiores a 50.00 MHz</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Audio Mode Not Valid</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Modo de audio no válido</translation>
    </message>
    <message>
        <source>Your Model Can&apos;t Receive Symbol Rate Greater Than 7000</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Su modelo no puede recibir velocidades de símbolo superiores a 7000</translation>
    </message>
    <message>
        <source>Unable to Insert New Channel</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>No se puede insertar un canal nuevo</translation>
    </message>
    <message>
        <source>Multilogger file type not supported. Only for external printing.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Tipo de archivo multirregistro no admitido. Solo para impresión externa.</translation>
    </message>
    <message>
        <source>Error : No Upgrade Files</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no hay archivos de actualización</translation>
    </message>
    <message>
        <source>User  Break</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Interrumpido por el usuario</translation>
    </message>
    <message>
        <source>Too much Windows</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Demasiadas ventanas</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved When Programing Channel Plan</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se ha guardado el estado del equipo al programar el plan de canales</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved When Upgrading Program</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se ha guardado el estado del equipo al actualizar el programa</translation>
    </message>
    <message>
        <source>Error : Unable To Save File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se puede guardar el archivo</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se ha guardado el estado del equipo</translation>
    </message>
    <message>
        <source>End Update Process</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Fin del proceso de actualización</translation>
    </message>
    <message>
        <source>No Channel</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Ningún canal</translation>
    </message>
    <message>
        <source>Error : Unable To Open Comunication</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se puede abrir la comunicación</translation>
    </message>
    <message>
        <source>Error : Unable To Open File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Not Free Port</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Puerto no libre</translation>
    </message>
    <message>
        <source>Add Option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Añadir opción.</translation>
    </message>
    <message>
        <source>DownGrade Software and Add Option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Bajar versión del software y añadir opción.</translation>
    </message>
    <message>
        <source>DownGrade Software and Up option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Bajar versión del software y subir opción.</translation>
    </message>
    <message>
        <source>Up Software and Down option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Subir versión del software y bajar opción.</translation>
    </message>
    <message>
        <source>Same State.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Mismo estado.</translation>
    </message>
    <message>
        <source>Option Lost.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Opción perdida.</translation>
    </message>
    <message>
        <source>DownGrade Software.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Bajar versión del software.</translation>
    </message>
    <message>
        <source>Error : Incorrect Attenuator</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: atenuador incorrecto</translation>
    </message>
    <message>
        <source>Error : Incorrect Modulation</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: modulación incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Annex</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: anexo incorrecto</translation>
    </message>
    <message>
        <source>Error : Incorrect Symbol Rate</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: velocidad de símbolo incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect BandWidth</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: ancho de banda incorrecto</translation>
    </message>
    <message>
        <source>Error : Incorrect Frequency</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: frecuencia incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Channel Name</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: nombre de canal incorrecto</translation>
    </message>
    <message>
        <source>Error : Incorrect Digital Option</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: opción digital incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Actived Option</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: opción activada incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Channel Plan Name </source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: nombre de plan de canales incorrecto</translation>
    </message>
    <message>
        <source>Error : Incorrect Audio Frequency</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: frecuencia de audio incorrecta</translation>
    </message>
    <message>
        <source>Error : File Name Not Found</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no se encuentra el nombre de archivo</translation>
    </message>
    <message>
        <source>Error : Limit 10 Channel Plans</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: límite de 10 planes de canales</translation>
    </message>
    <message>
        <source>Error : No Channel Plan</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: ningún plan de canales</translation>
    </message>
    <message>
        <source>Loadtwl.hex not found</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>No se encuentra Loadtwl.hex</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Message</source>
        <extracomment>The caption of a result code&apos;s message box.</extracomment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Looked for %1 in %2</source>
        <translation>Se buscó %1 en %2</translation>
    </message>
</context>
<context>
    <name>ProgramApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--base-dir needs a folder</source>
        <translation>--base-dir necesita una carpeta</translation>
    </message>
    <message>
        <source>--lang needs en, es or ca</source>
        <translation>--lang necesita en, es o ca</translation>
    </message>
</context>
<context>
    <name>ProgramUsage</name>
    <message>
        <source>The PC program of the KAVIRO-12 and KAVIRO-6 signal-level meters. It keeps st.stg,
ports/, the loader files and its working folders in the base directory: DIR when
given; else the per-user data folder (~/.local/share/kaviro-remote) for an installed
copy; else the current directory. --lang en|es|ca picks the language of this run.
</source>
        <extracomment>kaviro-remote --help below its usage lines. Keep the option names and the paths as they are, and the lines below 90 characters.</extracomment>
        <translation>El programa de PC de los medidores de nivel de señal KAVIRO-12 y KAVIRO-6. Guarda
st.stg, ports/, los archivos del cargador y sus carpetas de trabajo en el directorio
base: DIR si se indica; si no, la carpeta de datos del usuario
(~/.local/share/kaviro-remote) en una copia instalada; si no, el directorio actual.
--lang en|es|ca elige el idioma de esta ejecución.
</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>The time a transfer still needs: %1 is seconds.</extracomment>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>%1 is minutes.</extracomment>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <extracomment>%1 is minutes, %2 seconds.</extracomment>
        <translation>quedan unos %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>page %1 of %2</source>
        <extracomment>The report&apos;s page footer.</extracomment>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Logger %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Logger %1: %2</source>
        <translation>Registro %1: %2</translation>
    </message>
    <message>
        <source>Measurement report</source>
        <translation>Informe de medidas</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Loggers</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>No limits set: no channel is judged.</source>
        <translation>No hay límites definidos: no se evalúa ningún canal.</translation>
    </message>
    <message>
        <source>Levels are compared in each logger&apos;s units (dBmV = dBµV − 60, dBm = dBµV − 108.75 on 75 Ω). A value beyond the meter&apos;s range (“&lt;”, “&gt;”) is judged by its bound; a field the logger does not measure leaves its channel not judged.</source>
        <translation>Los niveles se comparan en las unidades de cada registro (dBmV = dBµV − 60, dBm = dBµV − 108.75 sobre 75 Ω). Un valor fuera del rango del medidor («&lt;», «&gt;») se evalúa por su límite; un campo que el registro no mide deja su canal sin evaluar.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Logger number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 canales)</translation>
    </message>
    <message>
        <source>Audio carrier</source>
        <translation>Portadora de audio</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The logger&apos;s level threshold, as the meter shows it.</extracomment>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>Column title of the report: why a channel got its verdict.</extracomment>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medidos</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con fallo</translation>
    </message>
    <message>
        <source>Not judged</source>
        <extracomment>Column title: channels no limit could be applied to.</extracomment>
        <translation>Sin evaluar</translation>
    </message>
    <message>
        <source>Worst margin</source>
        <extracomment>Column title: the smallest distance of a measurement from its limit.</extracomment>
        <translation>Peor margen</translation>
    </message>
    <message>
        <source> (logger %1, %2)</source>
        <extracomment>After the worst margin of the summary&apos;s total row: %1 logger number, %2 channel.</extracomment>
        <translation> (registro %1, %2)</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>The summary&apos;s total row, over all loggers.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The report %1 could not be written</source>
        <translation>No se ha podido escribir el informe %1</translation>
    </message>
</context>
<context>
    <name>TAboutKV440</name>
    <message>
        <source>About KAVIRO 6-12 LT</source>
        <translation>Acerca de KAVIRO 6-12 LT</translation>
    </message>
    <message>
        <source>Version  %1</source>
        <translation>Versión  %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close the box</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TBuscarDeNou</name>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>A communication error has been produced. Do you want to restart connection? </source>
        <translation>Se ha producido un error de comunicación. ¿Desea reiniciar la conexión? </translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Search the ports for the meter again</source>
        <translation>Buscar de nuevo el equipo en los puertos</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>Leave it: the message follows</source>
        <extracomment>Declining the new search: the message about the error is shown next.</extracomment>
        <translation>Dejarlo: a continuación se muestra el mensaje</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Channel Plan Group</source>
        <translation>Grupo de planes de canales</translation>
    </message>
    <message>
        <source>Datalogger</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>UpGrade</source>
        <extracomment>The tool button that opens the firmware upgrade.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>Before the meter is found; &quot;Model: &lt;name&gt;&quot; once it is.</extracomment>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>General &amp;Settings</source>
        <translation>&amp;Configuración general</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;ChannelPlan</source>
        <extracomment>The menu bar&apos;s item that opens the channel plan group editor.</extracomment>
        <translation>Plan de &amp;canales</translation>
    </message>
    <message>
        <source>&amp;Datalogger</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Open Logger File</source>
        <translation>&amp;Abrir archivo de registro</translation>
    </message>
    <message>
        <source>&amp;Receive Logger</source>
        <translation>&amp;Recibir registro</translation>
    </message>
    <message>
        <source>&amp;UpGrade</source>
        <extracomment>The menu of the firmware upgrade.</extracomment>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <source>&amp;Add Upgrade File</source>
        <translation>&amp;Añadir archivo de actualización</translation>
    </message>
    <message>
        <source>UpGrade &amp;Firmware</source>
        <translation>Actualizar &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Channel Plan</source>
        <translation>Plan de &amp;canales</translation>
    </message>
    <message>
        <source>Datalogger &amp;File</source>
        <translation>&amp;Archivo de registro</translation>
    </message>
    <message>
        <source>Datalogger &amp;Index</source>
        <translation>Í&amp;ndice de registros</translation>
    </message>
    <message>
        <source>&amp;UpGrade Device</source>
        <translation>Act&amp;ualizar equipo</translation>
    </message>
    <message>
        <source>No port found yet: the Model button searches for the meter</source>
        <translation>Aún no se ha encontrado ningún puerto: el botón Modelo busca el equipo</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>The port&apos;s tooltip when no device stands behind its number: &quot;COM3 — no device&quot;.</extracomment>
        <translation>sin dispositivo</translation>
    </message>
    <message>
        <source>Open a Logger File</source>
        <translation>Abrir un archivo de registro</translation>
    </message>
    <message>
        <source>%1 added to the firmware folder</source>
        <translation>%1 añadido a la carpeta de firmware</translation>
    </message>
</context>
<context>
    <name>TModel</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Use the model chosen in the list</source>
        <translation>Usar el modelo elegido en la lista</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Keep the model as it is</source>
        <translation>Mantener el modelo actual</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <extracomment>The main window&apos;s label: %1 is the model&apos;s name (&quot;KAVIRO-12 LT&quot;).</extracomment>
        <translation>Modelo: %1</translation>
    </message>
</context>
<context>
    <name>TPortComunicacio</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <extracomment>Beside the Language choice of General Settings.</extracomment>
        <translation>Se aplica al reiniciar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Channel Plan Files</source>
        <translation>Archivos de planes de canales</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <extracomment>The first of three Change buttons: each needs its own accelerator letter, none of them the one of OK or Cancel.</extracomment>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>Choose the folder of the channel plan files</source>
        <translation>Elegir la carpeta de los archivos de planes de canales</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Archivos de firmware</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <extracomment>The second of three Change buttons (see the first).</extracomment>
        <translation>Cam&amp;biar</translation>
    </message>
    <message>
        <source>Choose the folder of the firmware files</source>
        <translation>Elegir la carpeta de los archivos de firmware</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <extracomment>The third of three Change buttons (see the first).</extracomment>
        <translation>Camb&amp;iar</translation>
    </message>
    <message>
        <source>Choose the folder of the temporary files</source>
        <translation>Elegir la carpeta de los archivos temporales</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Keep these folders and write them to the settings file</source>
        <translation>Conservar estas carpetas y escribirlas en el archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close without writing the settings file</source>
        <translation>Cerrar sin escribir el archivo de configuración</translation>
    </message>
</context>
<context>
    <name>TSelectionFolder</name>
    <message>
        <source>Selection Folder</source>
        <translation>Selección de carpeta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Take the folder shown</source>
        <translation>Tomar la carpeta mostrada</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Cerrar sin elegir</translation>
    </message>
</context>
<context>
    <name>TTransmit</name>
    <message>
        <source>Starting…</source>
        <extracomment>The step line until the job begins.</extracomment>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Detener la transferencia</translation>
    </message>
    <message>
        <source>This step cannot be stopped: the meter would be left half programmed. Cancel works again while a file is being sent.</source>
        <translation>Este paso no se puede detener: el equipo quedaría programado a medias. Cancelar vuelve a funcionar mientras se envía un archivo.</translation>
    </message>
</context>
<context>
    <name>TUpGradeFiles</name>
    <message>
        <source>Upgrade Files</source>
        <translation>Archivos de actualización</translation>
    </message>
    <message>
        <source>Firmware Files:</source>
        <translation>Archivos de firmware:</translation>
    </message>
    <message>
        <source>&amp;Delete Channels Plan</source>
        <translation>&amp;Borrar los planes de canales</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Write the selected version into the meter</source>
        <translation>Escribir la versión seleccionada en el equipo</translation>
    </message>
    <message>
        <source>Erase the meter&apos;s channel plans with the upgrade</source>
        <translation>Borrar los planes de canales del equipo con la actualización</translation>
    </message>
</context>
<context>
    <name>TWait</name>
    <message>
        <source>Searching COM, please wait...</source>
        <translation>Buscando COM, espere...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Stop the search after the port it is trying (Esc)</source>
        <translation>Detener la búsqueda tras el puerto que está probando (Esc)</translation>
    </message>
</context>
<context>
    <name>UpgradeFileCommand</name>
    <message>
        <source>Add Upgrade File</source>
        <translation>Añadir archivo de actualización</translation>
    </message>
</context>
<context>
    <name>UpgradeJobs</name>
    <message>
        <source>Upgrade Firmware...</source>
        <extracomment>The transfer window&apos;s caption.</extracomment>
        <translation>Actualizando el firmware...</translation>
    </message>
    <message>
        <source>Loading Main Program..</source>
        <translation>Cargando el programa principal..</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>Esperando a que el equipo se reinicie</translation>
    </message>
</context>
</TS>
