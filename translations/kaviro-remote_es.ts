<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BandTables</name>
    <message>
        <source>Europe VHF, bands I and III (E2-E12, 7 MHz)</source>
        <translation>Europa VHF, bandas I y III (E2-E12, 7 MHz)</translation>
    </message>
    <message>
        <source>Europe UHF (21-69, 8 MHz)</source>
        <translation>Europa UHF (21-69, 8 MHz)</translation>
    </message>
    <message>
        <source>Europe cable, special and hyperband (S1-S41, 7/8 MHz)</source>
        <translation>Europa cable, especiales e hiperbanda (S1-S41, 7/8 MHz)</translation>
    </message>
    <message>
        <source>Italy VHF (A-H2, 7 MHz)</source>
        <translation>Italia VHF (A-H2, 7 MHz)</translation>
    </message>
    <message>
        <source>Eastern Europe VHF, OIRT (R1-R12, 8 MHz)</source>
        <translation>Europa del Este VHF, OIRT (R1-R12, 8 MHz)</translation>
    </message>
    <message>
        <source>Ireland and United Kingdom UHF (21-68, 8 MHz)</source>
        <translation>Irlanda y Reino Unido UHF (21-68, 8 MHz)</translation>
    </message>
    <message>
        <source>Australia VHF and UHF (0-69, 7 MHz)</source>
        <translation>Australia VHF y UHF (0-69, 7 MHz)</translation>
    </message>
    <message>
        <source>United States broadcast (2-69, 6 MHz)</source>
        <translation>Estados Unidos, emisión terrestre (2-69, 6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, standard (6 MHz)</source>
        <translation>Estados Unidos, cable estándar (6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, HRC (6 MHz)</source>
        <translation>Estados Unidos, cable HRC (6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, IRC (6 MHz)</source>
        <translation>Estados Unidos, cable IRC (6 MHz)</translation>
    </message>
    <message>
        <source>Japan VHF and UHF (1-62, 6 MHz)</source>
        <translation>Japón VHF y UHF (1-62, 6 MHz)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>the catalogue&apos;s URL names no file: sqlite:PATH</source>
        <translation>el URL del catálogo no indica ningún fichero: sqlite:PATH</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no catalogue URL: sqlite:PATH or postgresql://user@host[:port]/db</source>
        <extracomment>%1 is what was typed; the two forms stay as they are.</extracomment>
        <translation>«%1» no es un URL de catálogo: sqlite:PATH o postgresql://user@host[:port]/db</translation>
    </message>
    <message>
        <source>not a logger&apos;s file: it has no measurement lines</source>
        <translation>no es un fichero de registro: no tiene líneas de medidas</translation>
    </message>
    <message>
        <source>a file of several loggers, which names no meter model</source>
        <translation>un fichero de varios registros, que no indica el modelo del medidor</translation>
    </message>
    <message>
        <source>no DEVICE line naming the meter&apos;s model</source>
        <translation>no hay línea DEVICE con el modelo del medidor</translation>
    </message>
    <message>
        <source>the DEVICE &apos;%1&apos; is no meter model</source>
        <translation>el DEVICE «%1» no es un modelo de medidor</translation>
    </message>
    <message>
        <source>the file cannot be read as a logger of its model</source>
        <translation>el fichero no se puede leer como registro de su modelo</translation>
    </message>
    <message>
        <source>no DATE line: the meter sent no header for this logger</source>
        <translation>no hay línea DATE: el medidor no envió la cabecera de este registro</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <extracomment>%1 is the name of Qt&apos;s database driver, &quot;QSQLITE&quot; or &quot;QPSQL&quot;.</extracomment>
        <translation>El controlador de base de datos %1 no está instalado.</translation>
    </message>
    <message>
        <source>The database %1 holds other tables and no catalogue.</source>
        <translation>La base de datos %1 contiene otras tablas y ningún catálogo.</translation>
    </message>
    <message>
        <source>new channel</source>
        <extracomment>In the report&apos;s table of changes: a channel measured now and not before.</extracomment>
        <translation>canal nuevo</translation>
    </message>
    <message>
        <source>channel gone</source>
        <extracomment>In the report&apos;s table of changes: a channel measured before and not now.</extracomment>
        <translation>canal desaparecido</translation>
    </message>
    <message>
        <source>The catalogue %1 is busy: another program is writing to it. Try again in a moment.</source>
        <extracomment>%1 is the catalogue&apos;s file.</extracomment>
        <translation>El catálogo %1 está ocupado: otro programa está escribiendo en él. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The catalogue %1 is damaged or is not a catalogue.</source>
        <translation>El catálogo %1 está dañado o no es un catálogo.</translation>
    </message>
    <message>
        <source>The catalogue %1 was made by a newer version of the program; update the program to use it.</source>
        <translation>El catálogo %1 lo creó una versión más reciente del programa; actualice el programa para usarlo.</translation>
    </message>
    <message>
        <source>The catalogue server %1 does not answer.</source>
        <extracomment>%1 is the server&apos;s catalogue URL.</extracomment>
        <translation>El servidor del catálogo %1 no responde.</translation>
    </message>
    <message>
        <source>The catalogue %1 could not be used.</source>
        <translation>No se ha podido usar el catálogo %1.</translation>
    </message>
    <message>
        <source>The catalogue server %1 does not answer: the loggers are kept in %2, marked &quot;not yet on the server&quot;, and are sent the next time it answers.</source>
        <extracomment>%1 is the server&apos;s catalogue URL, %2 the catalogue file on this computer.</extracomment>
        <translation>El servidor del catálogo %1 no responde: los registros se guardan en %2, marcados «aún no en el servidor», y se envían la próxima vez que responda.</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>a row needs a name, a frequency and analogue or digital</source>
        <extracomment>A row of a channel list that lacks columns.</extracomment>
        <translation>una fila necesita un nombre, una frecuencia y analógico o digital</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;: %3</source>
        <extracomment>%1 is a line number of the file, %2 what it holds, %3 why it cannot be imported.</extracomment>
        <translation>línea %1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The channel list holds %1 channels, and a channel plan at most 140: nothing was imported. Split the list into parts of 140 channels at most.</source>
        <extracomment>%1 is the number of channels in the file; a plan has at most 140.</extracomment>
        <translation>La lista tiene %1 canales, y un plan de canales como máximo 140: no se ha importado nada. Divida la lista en partes de 140 canales como máximo.</translation>
    </message>
    <message>
        <source>Rows that cannot be imported: %1</source>
        <extracomment>%1 is how many rows of the file cannot be imported; the list of them follows.</extracomment>
        <translation>Filas que no se pueden importar: %1</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <extracomment>After the first bad rows: how many more there are.</extracomment>
        <translation>(%1 más)</translation>
    </message>
    <message>
        <source>Import the valid channels (%1)?</source>
        <extracomment>%1 is how many channels of the list passed the checks.</extracomment>
        <translation>¿Importar los canales válidos (%1)?</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 -&gt; declined</source>
        <extracomment>A question the terminal cannot ask (%1) and what the program answered it.</extracomment>
        <translation>%1 -&gt; rechazada</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Before the syntax of a command, as &quot;usage: kaviro-cli identify [--port N]&quot;.</extracomment>
        <translation>uso:</translation>
    </message>
    <message>
        <source>%1 is no port of this system (no ports/%1 entry and no serial device of that number)</source>
        <extracomment>%1 is a port, &quot;COM3&quot;; &quot;ports/&quot; is a folder and stays as it is.</extracomment>
        <translation>%1 no es un puerto de este sistema (no hay ninguna entrada ports/%1 ni ningún dispositivo serie con ese número)</translation>
    </message>
    <message>
        <source>%1 names %2, which does not exist</source>
        <extracomment>%1 is a port (&quot;COM3&quot;), %2 the device it stands for (&quot;/dev/ttyUSB0&quot;).</extracomment>
        <translation>%1 designa %2, que no existe</translation>
    </message>
    <message>
        <source>%1 names %2, which is not a serial device</source>
        <extracomment>%1 is a port (&quot;COM3&quot;), %2 the device it stands for (&quot;/dev/ttyUSB0&quot;).</extracomment>
        <translation>%1 designa %2, que no es un dispositivo serie</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option, &quot;--port&quot;.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--port takes a COM number (3 for COM3), not &apos;%1&apos;</source>
        <translation>--port admite un número COM (3 para COM3), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--baud takes 19200 or 57600, not &apos;%1&apos;</source>
        <translation>--baud admite 19200 o 57600, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Changing Channel Plan in your unit will erase all contents stored in Datalogger.</source>
        <extracomment>The group editor&apos;s warning before it sends a group.</extracomment>
        <translation>Cambiar el plan de canales de su equipo borrará todo el contenido guardado en los registros.</translation>
    </message>
    <message>
        <source>Nothing sent: add --yes to send the group.</source>
        <translation>No se ha enviado nada: añada --yes para enviar el grupo.</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <extracomment>%1 is the group&apos;s name, %2 its channel plans (&quot;tv1, tv2&quot;).</extracomment>
        <translation>Grupo %1: %2</translation>
    </message>
    <message>
        <source>the meter is in boot state and cannot tell its model: give --model 40..45</source>
        <translation>el equipo está en estado de arranque y no puede indicar su modelo: indique --model 40..45</translation>
    </message>
    <message>
        <source>Channel plans received: %1</source>
        <translation>Planes de canales recibidos: %1</translation>
    </message>
    <message>
        <source>%1: %2 lines</source>
        <extracomment>%1 is the file of flash commands, %2 how many lines it holds.</extracomment>
        <translation>%1: %2 líneas</translation>
    </message>
    <message>
        <source>boot</source>
        <extracomment>The meter&apos;s state: it runs neither its loader nor its program.</extracomment>
        <translation>arranque</translation>
    </message>
    <message>
        <source>loader</source>
        <extracomment>The meter&apos;s state: it runs the loader that takes a new program.</extracomment>
        <translation>cargador</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>The meter&apos;s state: it runs its program.</extracomment>
        <translation>versión</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The meter&apos;s state or model when it cannot be told.</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Identify = %1, model %2, state %3</source>
        <extracomment>%1 is the meter&apos;s answer as a number, %2 its model, %3 its state (boot, loader, ...).</extracomment>
        <translation>Identificación = %1, modelo %2, estado %3</translation>
    </message>
    <message>
        <source>Channel plans: %1</source>
        <translation>Planes de canales: %1</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>No se ha encontrado ningún puerto serie.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <extracomment>The serial number of a USB adapter.</extracomment>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>(each also takes %1)</source>
        <extracomment>%1 is the options, &quot;[--port N] [--baud 19200|57600]&quot;.</extracomment>
        <translation>(todas admiten también %1)</translation>
    </message>
    <message>
        <source>the logger slot is a number from 0 to %1, not &apos;%2&apos;</source>
        <translation>la posición del registro es un número de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The port did not open (%1)</source>
        <translation>No se ha podido abrir el puerto (%1)</translation>
    </message>
    <message>
        <source>The output file could not be created (%1)</source>
        <translation>No se ha podido crear el archivo de salida (%1)</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Title of the index table&apos;s column of times, upper case, at most 8 characters.</extracomment>
        <translation>HORA</translation>
    </message>
    <message>
        <source>DATE</source>
        <extracomment>Title of the index table&apos;s column of dates, upper case, at most 10 characters.</extracomment>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <extracomment>Title of the index table&apos;s column of audio modes, upper case, at most 5 characters.</extracomment>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>UNITS</source>
        <extracomment>Title of the index table&apos;s last column, the units of the levels, upper case.</extracomment>
        <translation>UNIDADES</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>Title of the index table&apos;s column of logger numbers (0 to 54), upper case, at most 4 characters.</extracomment>
        <translation>NÚM.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened</source>
        <translation>No se ha podido abrir el archivo %1</translation>
    </message>
    <message>
        <source>The logger number of %1 is not an integer</source>
        <extracomment>The logger number is the one in the file&apos;s header, which names the print file.</extracomment>
        <translation>El número de registro de %1 no es un entero</translation>
    </message>
    <message>
        <source>The print file could not be made from %1 (%2)</source>
        <extracomment>%1 is the .log file, %2 the result code, a number in every language.</extracomment>
        <translation>No se ha podido crear el archivo de impresión a partir de %1 (%2)</translation>
    </message>
    <message>
        <source>The PDF %1 could not be written</source>
        <translation>No se ha podido escribir el PDF %1</translation>
    </message>
    <message>
        <source>The limits file %1 does not exist</source>
        <translation>El archivo de límites %1 no existe</translation>
    </message>
    <message>
        <source>the firmware file %1 does not exist</source>
        <translation>el archivo de firmware %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a firmware file: its extension is no model&apos;s</source>
        <extracomment>The file&apos;s extension (&quot;.k1l&quot;) tells the model a firmware is for; this one names none.</extracomment>
        <translation>%1 no es un archivo de firmware: su extensión no corresponde a ningún modelo</translation>
    </message>
    <message>
        <source>%1 is not a firmware file the meter takes</source>
        <translation>%1 no es un archivo de firmware que el equipo acepte</translation>
    </message>
    <message>
        <source>the firmware file %1 cannot be read</source>
        <translation>no se puede leer el archivo de firmware %1</translation>
    </message>
    <message>
        <source>Would upgrade the meter on COM%1 (%2 baud) to %3: erase its channel plans and its program, send %4 lines of %5 and restart it.</source>
        <extracomment>%1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware&apos;s version, %4 how many lines are sent, %5 the file.</extracomment>
        <translation>Se actualizaría el equipo de COM%1 (%2 baudios) a %3: se borrarían sus planes de canales y su programa, se enviarían %4 líneas de %5 y se reiniciaría.</translation>
    </message>
    <message>
        <source>Would upgrade the meter on COM%1 (%2 baud) to %3: erase its program, send %4 lines of %5 and restart it.</source>
        <extracomment>%1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware&apos;s version, %4 how many lines are sent, %5 the file.</extracomment>
        <translation>Se actualizaría el equipo de COM%1 (%2 baudios) a %3: se borraría su programa, se enviarían %4 líneas de %5 y se reiniciaría.</translation>
    </message>
    <message>
        <source>Nothing sent; add --yes to upgrade.</source>
        <translation>No se ha enviado nada; añada --yes para actualizar.</translation>
    </message>
    <message>
        <source>every COM number the search tries: device, adapter and state</source>
        <translation>cada número COM que prueba la búsqueda: dispositivo, adaptador y estado</translation>
    </message>
    <message>
        <source>find the port the meter answers on and its model</source>
        <translation>buscar el puerto en el que responde el equipo y su modelo</translation>
    </message>
    <message>
        <source>model and state of the meter on a port</source>
        <translation>modelo y estado del equipo de un puerto</translation>
    </message>
    <message>
        <source>how many channel plans the meter holds</source>
        <translation>cuántos planes de canales contiene el equipo</translation>
    </message>
    <message>
        <source>turn a group of the library into the meter&apos;s flash commands</source>
        <translation>convertir un grupo de la biblioteca en las órdenes flash del equipo</translation>
    </message>
    <message>
        <source>upgrade the meter&apos;s firmware from a file (only with --yes)</source>
        <translation>actualizar el firmware del equipo desde un archivo (solo con --yes)</translation>
    </message>
    <message>
        <source>send a group to the meter, erasing its dataloggers; --port, --baud, --model M</source>
        <translation>enviar un grupo al equipo, borrando sus registros; --port, --baud, --model M</translation>
    </message>
    <message>
        <source>read the meter&apos;s channel plans into the working folder; --port, --baud, --model M</source>
        <translation>leer los planes de canales del equipo en la carpeta de trabajo; --port, --baud, --model M</translation>
    </message>
    <message>
        <source>the datalogger index, one logger or all into temp/; --port, --baud</source>
        <translation>el índice de registros, un registro o todos en temp/; --port, --baud</translation>
    </message>
    <message>
        <source>print a .log file to a PDF as &quot;Print&quot; does (print file in temp/); --model, --font-size</source>
        <extracomment>&quot;Print&quot; is the viewer&apos;s button of that name.</extracomment>
        <translation>imprimir un archivo .log en un PDF como hace «Imprimir» (archivo de impresión en temp/); --model, --font-size</translation>
    </message>
    <message>
        <source>measurement report PDF with verdicts; --title, --company, --technician, --site, --limits</source>
        <translation>informe de medidas en PDF con resultados; --title, --company, --technician, --site, --limits</translation>
    </message>
    <message>
        <source>Drives a KAVIRO-12 / KAVIRO-6 meter from the base directory: its st.stg and its
ports/ folder (ports/COM3 -&gt; /dev/ttyUSB0) apply as they do for the program. The
base is DIR when given; else the per-user data folder (%1)
for an installed copy; else the current directory. Unless given, the port is
st.stg&apos;s (COM1 without one) and the rate 19200. Messages come in the locale&apos;s
language (LANG, LC_MESSAGES) or the one --lang names; files are the same in all.</source>
        <extracomment>The option names, folder and file names (st.stg, ports/, ports/COM3, /dev/ttyUSB0), DIR and the variables stay as they are; %1 is the per-user data folder. Lines of at most about 90 characters, for a terminal.</extracomment>
        <translation>Controla un equipo KAVIRO-12 / KAVIRO-6 desde el directorio base: su st.stg y su
carpeta ports/ (ports/COM3 -&gt; /dev/ttyUSB0) se aplican como en el programa. La base es
DIR si se indica; si no, la carpeta de datos del usuario (%1)
para una copia instalada; si no, el directorio actual. Si no se indican, el puerto es
el de st.stg (COM1 si no tiene) y la velocidad 19200. Los mensajes salen en el idioma
de la configuración regional (LANG, LC_MESSAGES) o en el que indique --lang; los
archivos son iguales en todos.</translation>
    </message>
    <message>
        <source>commands:</source>
        <extracomment>The title of the list of commands in the help.</extracomment>
        <translation>órdenes:</translation>
    </message>
    <message>
        <source>Exit status 0 when the result is a success, 1 otherwise.</source>
        <translation>Estado de salida 0 si el resultado es correcto, 1 en caso contrario.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see --help)</source>
        <translation>orden desconocida &apos;%1&apos; (vea --help)</translation>
    </message>
    <message>
        <source>%1 exists already: add --yes to replace it.</source>
        <extracomment>%1 is a file; &quot;--yes&quot; is the option and stays as it is.</extracomment>
        <translation>%1 ya existe: añada --yes para reemplazarlo.</translation>
    </message>
    <message>
        <source>Channel plan %1: %2 channels</source>
        <extracomment>%1 is the plan&apos;s file, %2 how many channels it holds.</extracomment>
        <translation>Plan de canales %1: %2 canales</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <extracomment>How many channels a band table has, as &quot;49 channels&quot;.</extracomment>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>no band table &apos;%1&apos; (see plan tables)</source>
        <extracomment>%1 is what was given; &quot;plan tables&quot; is the command and stays as it is.</extracomment>
        <translation>no hay tabla de bandas &apos;%1&apos; (vea plan tables)</translation>
    </message>
    <message>
        <source>%1 has no channel &apos;%2&apos;: its channels run from %3 to %4</source>
        <extracomment>%1 is a channel as given, %2 the table&apos;s id, %3 its first and last channels.</extracomment>
        <translation>%1 no tiene el canal &apos;%2&apos;: sus canales van de %3 a %4</translation>
    </message>
    <message>
        <source>--from comes after --to in the table</source>
        <translation>--from va después de --to en la tabla</translation>
    </message>
    <message>
        <source>--name takes up to five letters or digits, not &apos;%1&apos;</source>
        <translation>--name admite hasta cinco letras o dígitos, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1 is the file that could not be read.</extracomment>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>Nothing written: add --yes to import the %1 valid channels.</source>
        <extracomment>Some rows of a channel list are bad; &quot;--yes&quot; is the option and stays as it is.</extracomment>
        <translation>No se ha escrito nada: añada --yes para importar los %1 canales válidos.</translation>
    </message>
    <message>
        <source>Channel list %1: %2 channels</source>
        <extracomment>%1 is the list&apos;s file, %2 how many channels it holds.</extracomment>
        <translation>Lista de canales %1: %2 canales</translation>
    </message>
    <message>
        <source>the band tables a channel plan can be made from, with their ids</source>
        <translation>las tablas de bandas con las que se puede hacer un plan de canales, con sus ids</translation>
    </message>
    <message>
        <source>a channel plan from a band table (OUT.ch6); --digital, --name and the digital settings</source>
        <translation>un plan de canales a partir de una tabla de bandas (OUT.ch6); --digital, --name y los ajustes digitales</translation>
    </message>
    <message>
        <source>a channel plan from a channel list (CSV); --name, --yes</source>
        <translation>un plan de canales a partir de una lista de canales (CSV); --name, --yes</translation>
    </message>
    <message>
        <source>a channel plan&apos;s channels as a channel list (CSV)</source>
        <translation>los canales de un plan como lista de canales (CSV)</translation>
    </message>
    <message>
        <source>(URL: sqlite:PATH or postgresql://user@host[:port]/db)</source>
        <extracomment>The two forms of URL stay as they are.</extracomment>
        <translation>(URL: sqlite:PATH o postgresql://user@host[:port]/db)</translation>
    </message>
    <message>
        <source>The Measurements window offers to keep it aside and start a new catalogue.</source>
        <extracomment>&quot;Measurements&quot; is the window of the Datalogger menu.</extracomment>
        <translation>La ventana Mediciones ofrece apartarlo y empezar un catálogo nuevo.</translation>
    </message>
    <message>
        <source>skipped %1: it cannot be read</source>
        <extracomment>%1 is a file; the line lists a file the import passed over.</extracomment>
        <translation>omitido %1: no se puede leer</translation>
    </message>
    <message>
        <source>added %1: %2</source>
        <extracomment>%1 is the new entry&apos;s number, %2 the file.</extracomment>
        <translation>añadido %1: %2</translation>
    </message>
    <message>
        <source>already in the catalogue as %1: %2</source>
        <extracomment>%1 is the entry that already holds these bytes, %2 the file.</extracomment>
        <translation>ya en el catálogo como %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <extracomment>%1 is a file, %2 why it is not a logger.</extracomment>
        <translation>omitido %1: %2</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped</source>
        <extracomment>The import&apos;s last line.</extracomment>
        <translation>%1 añadidos, %2 ya en el catálogo, %3 omitidos</translation>
    </message>
    <message>
        <source>%1 takes a date as 2024-03-14 or 14/03/2024, not &apos;%2&apos;</source>
        <extracomment>%1 is an option, %2 what followed it.</extracomment>
        <translation>%1 admite una fecha como 2024-03-14 o 14/03/2024, no «%2»</translation>
    </message>
    <message>
        <source>--model takes 40..45 or a model&apos;s name, not &apos;%1&apos;</source>
        <translation>--model admite 40..45 o el nombre de un modelo, no «%1»</translation>
    </message>
    <message>
        <source>  (not yet on the server)</source>
        <translation>  (aún no en el servidor)</translation>
    </message>
    <message>
        <source>an entry is named by its number, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed where an entry&apos;s number was expected.</extracomment>
        <translation>una entrada se indica por su número, no «%1»</translation>
    </message>
    <message>
        <source>The catalogue holds no entry %1</source>
        <translation>El catálogo no tiene la entrada %1</translation>
    </message>
    <message>
        <source>--threshold takes a number of dB</source>
        <translation>--threshold admite un número de dB</translation>
    </message>
    <message>
        <source>* changed by more than %1 dB</source>
        <extracomment>%1 is the threshold in dB; &quot;*&quot; marks the rows in the table above.</extracomment>
        <translation>* ha cambiado más de %1 dB</translation>
    </message>
    <message>
        <source>only in %1: %2</source>
        <translation>solo en %1: %2</translation>
    </message>
    <message>
        <source>push copies this computer&apos;s catalogue to another: name the team&apos;s with --catalogue postgresql://user@host/db</source>
        <translation>push copia el catálogo de este ordenador a otro: indique el del equipo con --catalogue postgresql://user@host/db</translation>
    </message>
    <message>
        <source>%1 copied, %2 already there: %3</source>
        <extracomment>%1 entries copied to the catalogue %3, %2 that were there already.</extracomment>
        <translation>%1 copiados, %2 ya estaban: %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 exists with other contents: not overwritten</source>
        <translation>%1 ya existe con otro contenido: no se sobrescribe</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>put .log files and folders of them into the measurement catalogue</source>
        <translation>añadir ficheros .log y carpetas de ellos al catálogo de mediciones</translation>
    </message>
    <message>
        <source>search the catalogue (--site, --from, --to, --model, --plan, --text, --json), show or compare entries</source>
        <translation>buscar en el catálogo (--site, --from, --to, --model, --plan, --text, --json), mostrar o comparar entradas</translation>
    </message>
    <message>
        <source>copy this computer&apos;s catalogue to the team&apos;s server; entries back as .log files (--dir) or a report (--pdf)</source>
        <translation>copiar el catálogo de este ordenador al servidor del equipo; entradas como ficheros .log (--dir) o un informe (--pdf)</translation>
    </message>
    <message>
        <source>--catalogue needs a URL</source>
        <translation>--catalogue necesita un URL</translation>
    </message>
    <message>
        <source>the report is a PDF: give the file to write with --pdf OUT.pdf</source>
        <extracomment>&quot;--pdf&quot; is an option and stays as it is.</extracomment>
        <translation>el informe es un PDF: indique el archivo que se escribirá con --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>%1 is a folder, not a firmware file: name one of its files, as %1/280.k1lt</source>
        <extracomment>%1 is a folder the user gave where a firmware file was expected.</extracomment>
        <translation>%1 es una carpeta, no un archivo de firmware: indique uno de sus archivos, como %1/280.k1lt</translation>
    </message>
    <message>
        <source>kaviro-cli was built without printing (Qt Gui was not found)</source>
        <translation>kaviro-cli se compiló sin impresión (no se encontró Qt Gui)</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>Compare Measurements</source>
        <extracomment>The window that compares two measurements.</extracomment>
        <translation>Comparar mediciones</translation>
    </message>
    <message>
        <source>Before: %1
After: %2</source>
        <translation>Antes: %1
Después: %2</translation>
    </message>
    <message>
        <source>Mark changes over</source>
        <extracomment>Before the threshold above which a change is marked.</extracomment>
        <translation>Marcar cambios de más de</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Channels changed by more than %1 dB: %2</source>
        <extracomment>%1 the threshold in dB, %2 how many channels changed more.</extracomment>
        <translation>Canales que han cambiado más de %1 dB: %2</translation>
    </message>
    <message>
        <source>New since before: %1</source>
        <translation>Nuevos desde la anterior: %1</translation>
    </message>
    <message>
        <source>Gone since before: %1</source>
        <translation>Desaparecidos desde la anterior: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>CSV, semicolon-separated</source>
        <translation>CSV, separado por punto y coma</translation>
    </message>
    <message>
        <source>CSV, comma-separated</source>
        <translation>CSV, separado por comas</translation>
    </message>
</context>
<context>
    <name>DataloggerViewer</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print this logger</source>
        <translation>Imprimir este registro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>&amp;Exportar CSV</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>&amp;Tamaño de letra</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>Con&amp;figurar impresora</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>I&amp;nforme…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Audio Frequency</source>
        <translation>Frecuencia de audio</translation>
    </message>
    <message>
        <source>Audio Carrier</source>
        <translation>Portadora de audio</translation>
    </message>
    <message>
        <source>Channel Plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The logger&apos;s level threshold.</extracomment>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Logger</source>
        <extracomment>The logger&apos;s number.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>Se ha exportado %1</translation>
    </message>
    <message>
        <source>The location has changed. Save it before the report?</source>
        <translation>La ubicación ha cambiado. ¿Guardarla antes del informe?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>Se ha guardado %1</translation>
    </message>
    <message>
        <source>The location has changed. Save it?</source>
        <translation>La ubicación ha cambiado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>Se ha guardado como %1</translation>
    </message>
    <message>
        <source>Datalogger: %1</source>
        <extracomment>The viewer&apos;s title: %1 is the file&apos;s name.</extracomment>
        <translation>Registro: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetail</name>
    <message>
        <source>No byte at all came back on %1 at %2 baud, nor at %3.</source>
        <extracomment>Under a link failure: %1 the port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 rates in baud.</extracomment>
        <translation>No llegó ningún byte por %1 a %2 baudios, ni a %3.</translation>
    </message>
    <message>
        <source>Check that the meter is switched on and its cable plugged in, then try again.</source>
        <translation>Compruebe que el equipo está encendido y el cable conectado, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The meter on %1 answers at %2 baud only, not at %3.</source>
        <extracomment>Under a link failure: %1 the port, %2 the rate the meter answers at, %3 the rate used.</extracomment>
        <translation>El equipo de %1 solo responde a %2 baudios, no a %3.</translation>
    </message>
    <message>
        <source>Choose %1 baud in General Settings, or press Model to search the meter again.</source>
        <extracomment>%1 is a rate in baud.</extracomment>
        <translation>Elija %1 baudios en Configuración general, o pulse Modelo para volver a buscar el equipo.</translation>
    </message>
    <message>
        <source>Bytes came back on %1 at %2 or %3 baud, but no answer of a meter.</source>
        <extracomment>Under a link failure: %1 the port, %2 and %3 rates in baud.</extracomment>
        <translation>Llegaron bytes por %1 a %2 o %3 baudios, pero ninguna respuesta de un equipo.</translation>
    </message>
    <message>
        <source>Check that the meter, and no other device, is on this port; press Model to search it.</source>
        <translation>Compruebe que en este puerto está el equipo y no otro dispositivo; pulse Modelo para buscarlo.</translation>
    </message>
    <message>
        <source>%1 is gone: the adapter was unplugged.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>%1 ha desaparecido: se desconectó el adaptador.</translation>
    </message>
    <message>
        <source>Plug the adapter in again and press Model to find the meter.</source>
        <translation>Vuelva a conectar el adaptador y pulse Modelo para encontrar el equipo.</translation>
    </message>
    <message>
        <source>%1 is no port of this system.</source>
        <extracomment>Under a link failure: %1 the port (&quot;COM3&quot;).</extracomment>
        <translation>%1 no es ningún puerto de este sistema.</translation>
    </message>
    <message>
        <source>Plug the adapter in and press Model to find the meter.</source>
        <translation>Conecte el adaptador y pulse Modelo para encontrar el equipo.</translation>
    </message>
    <message>
        <source>Another program holds %1.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>Otro programa tiene abierto %1.</translation>
    </message>
    <message>
        <source>Close the other program that uses the port, then try again.</source>
        <translation>Cierre el otro programa que usa el puerto y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This user may not open %1.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>Este usuario no puede abrir %1.</translation>
    </message>
    <message>
        <source>Add your user to the dialout group and log in again.</source>
        <extracomment>&quot;dialout&quot; is the name of a system group and stays as it is.</extracomment>
        <translation>Añada su usuario al grupo dialout y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <source>Ask the administrator for access to the port.</source>
        <translation>Pida al administrador acceso al puerto.</translation>
    </message>
    <message>
        <source>The meter on %1 answers again now: the link was lost for a while.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>El equipo de %1 vuelve a responder: la conexión se perdió un tiempo.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing in the meter was changed.</source>
        <translation>No se cambió nada en el equipo.</translation>
    </message>
    <message>
        <source>The meter&apos;s channel plans were partly written.</source>
        <translation>Los planes de canales del equipo quedaron escritos en parte.</translation>
    </message>
    <message>
        <source>Send the group again once the meter answers.</source>
        <translation>Vuelva a enviar el grupo cuando el equipo responda.</translation>
    </message>
    <message>
        <source>The meter&apos;s program was erased; the meter waits in its loader.</source>
        <translation>El programa del equipo se borró; el equipo espera en su cargador.</translation>
    </message>
    <message>
        <source>Once the meter answers, run the upgrade again from UpGrade Firmware: it finishes from the loader.</source>
        <translation>Cuando el equipo responda, vuelva a actualizarlo desde Actualizar firmware: la actualización se completa desde el cargador.</translation>
    </message>
</context>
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
    <message>
        <source>The meter did not come back running a program: press Upgrade again to send it once more.</source>
        <translation>El equipo no ha vuelto ejecutando un programa: pulse Actualizar otra vez para enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>The %1 runs its new program, version %2.</source>
        <extracomment>After an upgrade: %1 the model (&quot;KAVIRO-12 LT&quot;), %2 the version it reports (&quot;2.80&quot;).</extracomment>
        <translation>El %1 ejecuta su nuevo programa, versión %2.</translation>
    </message>
    <message>
        <source>Status : Finishing an interrupted upgrade</source>
        <translation>Estado: completando una actualización interrumpida</translation>
    </message>
    <message>
        <source>The meter was waiting in its loader, as an interrupted upgrade leaves it; the upgrade is now finished.</source>
        <translation>El equipo esperaba en su cargador, como lo deja una actualización interrumpida; la actualización ya está completa.</translation>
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
    <name>GroupTransfer</name>
    <message>
        <source>Status : Ready</source>
        <extracomment>The group editor&apos;s status line: &quot;Status : &quot; leads every state it shows.</extracomment>
        <translation>Estado: listo</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Checking Device Version</source>
        <translation>Comprobando la versión del equipo</translation>
    </message>
    <message>
        <source>Status : Saving Channel Plan File </source>
        <translation>Estado: guardando el archivo del plan de canales </translation>
    </message>
    <message>
        <source>Status : Transforming Format File .</source>
        <extracomment>The group is being turned into the meter&apos;s command file.</extracomment>
        <translation>Estado: convirtiendo el formato del archivo .</translation>
    </message>
    <message>
        <source>Status : Begin Data Transmit</source>
        <translation>Estado: inicio de la transmisión de datos</translation>
    </message>
    <message>
        <source>Status : End Data Transmit</source>
        <translation>Estado: fin de la transmisión de datos</translation>
    </message>
    <message>
        <source>Status : Receiving Channel Plan</source>
        <translation>Estado: recibiendo el plan de canales</translation>
    </message>
    <message>
        <source>Status : Receiving Channel Plan %1</source>
        <extracomment>%1 is the plan&apos;s file name, as &quot;c21.ch6&quot;.</extracomment>
        <translation>Estado: recibiendo el plan de canales %1</translation>
    </message>
    <message>
        <source>Status : Adding Channel Plan %1</source>
        <extracomment>%1 is the plan&apos;s file name, as &quot;c21.ch6&quot;.</extracomment>
        <translation>Estado: añadiendo el plan de canales %1</translation>
    </message>
</context>
<context>
    <name>Identification</name>
    <message>
        <source>%1: answered at %2 or %3, but not as a known meter</source>
        <extracomment>A line of the search&apos;s report: %1 is a port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 the rates in baud it was tried at.</extracomment>
        <translation>%1: respondió a %2 o %3, pero no como un equipo conocido</translation>
    </message>
    <message>
        <source>%1: opened but silent at %2 and %3</source>
        <extracomment>A line of the search&apos;s report: %1 is a port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 the rates in baud it was tried at.</extracomment>
        <translation>%1: abierto pero sin respuesta a %2 y %3</translation>
    </message>
    <message>
        <source>No device: %1</source>
        <extracomment>The last line of the search&apos;s report: the ports with no device, &quot;COM5-COM9, COM12&quot;.</extracomment>
        <translation>Sin dispositivo: %1</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>The model label before a model is known.</extracomment>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <extracomment>The model label: %1 is the model&apos;s name, &quot;KAVIRO-12 LT&quot;.</extracomment>
        <translation>Modelo: %1</translation>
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
    <message>
        <source>The program keeps %1 at %2 baud, where the meter answered last: the next job looks for it there.</source>
        <extracomment>Under the search&apos;s report: %1 a port (&quot;COM3&quot;), %2 a rate in baud.</extracomment>
        <translation>El programa conserva %1 a %2 baudios, donde el equipo respondió por última vez: la próxima tarea lo busca allí.</translation>
    </message>
    <message>
        <source>No meter answered. Check that:</source>
        <translation>Ningún medidor ha respondido. Compruebe que:</translation>
    </message>
    <message>
        <source>• the meter is switched on and shows its main screen;</source>
        <translation>• el medidor está encendido y muestra su pantalla principal;</translation>
    </message>
    <message>
        <source>• the cable is plugged in at both ends (a USB adapter is among the ports);</source>
        <translation>• el cable está conectado en los dos extremos (un adaptador USB aparece entre los puertos);</translation>
    </message>
    <message>
        <source>• its port opens: the details list every port tried and what happened;</source>
        <translation>• su puerto se abre: los detalles muestran cada puerto probado y lo que ocurrió;</translation>
    </message>
    <message>
        <source>• your user is in the dialout group, which may open serial ports (then log in again).</source>
        <translation>• su usuario pertenece al grupo dialout, que puede abrir puertos serie (y vuelva a iniciar sesión).</translation>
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
        <source>No measured channels</source>
        <translation>Ningún canal medido</translation>
    </message>
    <message>
        <source>Meter threshold</source>
        <extracomment>Legend: the level threshold set in the meter for the logger, which is no limit of a report.</extracomment>
        <translation>Umbral del medidor</translation>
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
    <name>LoggerFile</name>
    <message>
        <source>Name</source>
        <extracomment>Column title of a logger viewer: the channel&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s frequency.</extracomment>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Bw</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s bandwidth.</extracomment>
        <translation>AB</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s frequency offset.</extracomment>
        <translation>Desp.</translation>
    </message>
    <message>
        <source>Mod</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the modulation of a digital channel.</extracomment>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Annex</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the annex (A, B, C) of a cable channel.</extracomment>
        <translation>Anexo</translation>
    </message>
    <message>
        <source>S.R.</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): symbol rate of a digital channel.</extracomment>
        <translation>V.S.</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s level.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>V/A</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): vision-to-audio carrier ratio, in dB.</extracomment>
        <translation>V/A</translation>
    </message>
    <message>
        <source>C/N</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): carrier-to-noise ratio, in dB.</extracomment>
        <translation>C/N</translation>
    </message>
    <message>
        <source>Ch.Pwr</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): channel power of a digital channel; the levels picture&apos;s legend uses the same title.</extracomment>
        <translation>Ch.Pwr</translation>
    </message>
    <message>
        <source>MER</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): modulation error ratio, in dB.</extracomment>
        <translation>MER</translation>
    </message>
    <message>
        <source>BER</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): bit error rate.</extracomment>
        <translation>BER</translation>
    </message>
    <message>
        <source>Dig.C/N</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): carrier-to-noise ratio of a digital channel.</extracomment>
        <translation>C/N dig.</translation>
    </message>
    <message>
        <source>Channel Number</source>
        <extracomment>Label of a logger viewer: how many channels the logger&apos;s channel plan has.</extracomment>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <extracomment>The File menu item of the smaller family&apos;s viewer.</extracomment>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Channel  Number</source>
        <extracomment>Label of a logger viewer: how many channels the logger&apos;s channel plan has.</extracomment>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Loggers</source>
        <extracomment>The caption of the smaller family&apos;s logger viewer before a file is shown.</extracomment>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>The File menu item of the larger family&apos;s viewer.</extracomment>
        <translation>Guardar &amp;como...</translation>
    </message>
</context>
<context>
    <name>LoggerJobs</name>
    <message>
        <source>Receiving Datalogger Index...</source>
        <translation>Recibiendo el índice de registros...</translation>
    </message>
    <message>
        <source>Receiving All Datalogger</source>
        <translation>Recibiendo todos los registros</translation>
    </message>
    <message>
        <source>Checking Datalogger %1</source>
        <extracomment>%1 is a logger slot number of the meter.</extracomment>
        <translation>Comprobando el registro %1</translation>
    </message>
    <message>
        <source>Receiving Datalogger: %1</source>
        <extracomment>The transfer window&apos;s caption: %1 is the logger&apos;s slot number.</extracomment>
        <translation>Recibiendo el registro: %1</translation>
    </message>
    <message>
        <source>Receiving in File: %1</source>
        <extracomment>%1 is the file&apos;s path, shortened.</extracomment>
        <translation>Recibiendo en el archivo: %1</translation>
    </message>
    <message>
        <source>Receiving in File: %1 Datalogger %2</source>
        <extracomment>%1 the file (its path shortened), %2 the logger&apos;s slot number.</extracomment>
        <translation>Recibiendo en el archivo: %1, registro %2</translation>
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
    <name>MeasurementsWindow</name>
    <message>
        <source>Not yet on the server</source>
        <translation>Aún no en el servidor</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>Column of the Measurements window: the building or place measured.</extracomment>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>Column of the Measurements window: the channel plan of the logger.</extracomment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Measurements</source>
        <extracomment>The window of the Datalogger menu that lists the measurement catalogue.</extracomment>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Search site, customer, location, notes, channel</source>
        <translation>Buscar instalación, cliente, ubicación, notas, canal</translation>
    </message>
    <message>
        <source>any date</source>
        <extracomment>A date filter that is off.</extracomment>
        <translation>cualquier fecha</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Before the first date of the date range.</extracomment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Before the last date of the date range.</extracomment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>All models</source>
        <extracomment>The model filter&apos;s choice that shows every model.</extracomment>
        <translation>Todos los modelos</translation>
    </message>
    <message>
        <source>Customer</source>
        <extracomment>The entry&apos;s customer, editable.</extracomment>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Save &amp;Details</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Co&amp;mpare Two</source>
        <translation>Co&amp;mparar dos</translation>
    </message>
    <message>
        <source>&amp;Trend of a Channel</source>
        <translation>&amp;Tendencia de un canal</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>I&amp;nforme...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export .&amp;log Files...</source>
        <translation>Exportar ficheros .&amp;log...</translation>
    </message>
    <message>
        <source>&amp;Import File...</source>
        <translation>&amp;Importar fichero...</translation>
    </message>
    <message>
        <source>Import a Logger File</source>
        <translation>Importar un fichero de registro</translation>
    </message>
    <message>
        <source>Data Files (*.log)|*.log</source>
        <translation>Ficheros de datos (*.log)|*.log</translation>
    </message>
    <message>
        <source>Import &amp;Folder...</source>
        <translation>Importar ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>Import the Loggers of a Folder</source>
        <translation>Importar los registros de una carpeta</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>%1

Start a new, empty catalogue? The damaged file is kept beside it under a dated name.</source>
        <extracomment>%1 is what is wrong with the catalogue&apos;s file.</extracomment>
        <translation>%1

¿Empezar un catálogo nuevo y vacío? El fichero dañado se guarda a su lado con un nombre fechado.</translation>
    </message>
    <message>
        <source>The file %1 could not be renamed.</source>
        <translation>No se ha podido cambiar el nombre del fichero %1.</translation>
    </message>
    <message>
        <source>The damaged catalogue is kept as %1.</source>
        <extracomment>%1 is the damaged file&apos;s new name.</extracomment>
        <translation>El catálogo dañado se guarda como %1.</translation>
    </message>
    <message>
        <source>All plans</source>
        <extracomment>The plan filter&apos;s choice that shows every channel plan.</extracomment>
        <translation>Todos los planes</translation>
    </message>
    <message>
        <source>Measurements in %1: %2</source>
        <extracomment>%1 the catalogue, %2 how many measurements are shown.</extracomment>
        <translation>Mediciones en %1: %2</translation>
    </message>
    <message>
        <source>Details saved.</source>
        <translation>Datos guardados.</translation>
    </message>
    <message>
        <source>%1: it cannot be read</source>
        <translation>%1: no se puede leer</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped.</source>
        <extracomment>After an import: %1 added, %2 already there, %3 not loggers.</extracomment>
        <translation>%1 añadidos, %2 ya en el catálogo, %3 omitidos.</translation>
    </message>
    <message>
        <source>These files are not loggers:</source>
        <translation>Estos ficheros no son registros:</translation>
    </message>
    <message>
        <source>Select two measurements to compare, or one with an earlier visit of its site.</source>
        <translation>Seleccione dos mediciones para comparar, o una con una visita anterior a su instalación.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se ha podido escribir %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Export the .log Files to</source>
        <translation>Exportar los ficheros .log a</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <extracomment>%1 files written, %2 the folder.</extracomment>
        <translation>%1 ficheros escritos en %2</translation>
    </message>
    <message>
        <source>These files were already there, or could not be written, and were left as they were:</source>
        <translation>Estos ficheros ya existían o no se han podido escribir, y se han dejado como estaban:</translation>
    </message>
    <message>
        <source>Save the Report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Ficheros PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Add to each logger the change since the previous visit of its site?</source>
        <translation>¿Añadir a cada registro el cambio desde la visita anterior a su instalación?</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Informe escrito en %1</translation>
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
    <message>
        <source>Status : Failed (%1)</source>
        <extracomment>A status line after a failure whose code has no message: %1 is the code.</extracomment>
        <translation>Estado: error (%1)</translation>
    </message>
    <message>
        <source>Status : %1</source>
        <extracomment>A status line after a failure: %1 is its message with the code, &quot;Communication Error (-96)&quot;.</extracomment>
        <translation>Estado: %1</translation>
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
        <extracomment>Under the message of a file that could not be opened: %1 the file, %2 its folder.</extracomment>
        <translation>Se buscó %1 en %2</translation>
    </message>
    <message>
        <source>%1 is open in another program, or read-only: close it there (a spreadsheet, an editor), then save again.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file.</extracomment>
        <translation>%1 está abierto en otro programa o es de solo lectura: ciérrelo allí (una hoja de cálculo, un editor) y vuelva a guardar.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 is missing or refuses it.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file, %2 its folder.</extracomment>
        <translation>No se puede escribir %1: la carpeta %2 no existe o no lo permite.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file.</extracomment>
        <translation>No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>PlanGridModel</name>
    <message>
        <source>Name</source>
        <extracomment>Column title: the channel&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>F.Anlg</source>
        <extracomment>Column title: the analogue (carrier) frequency, MHz. Keep it as short.</extracomment>
        <translation>F.Anlg</translation>
    </message>
    <message>
        <source>F.Dig</source>
        <extracomment>Column title: the digital (centre) frequency, MHz. Keep it as short.</extracomment>
        <translation>F.Dig</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column title: the frequency offset, MHz.</extracomment>
        <translation>Despl.</translation>
    </message>
    <message>
        <source>BW</source>
        <extracomment>Column title: the bandwidth, MHz.</extracomment>
        <translation>AB</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Column title: ON or OFF.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Column title: DIGITAL or ANALOG.</extracomment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>S.R.</source>
        <extracomment>Column title: the symbol rate, kbaud.</extracomment>
        <translation>S.R.</translation>
    </message>
    <message>
        <source>Annex</source>
        <extracomment>Column title: the cable standard&apos;s annex (DVB, B, C).</extracomment>
        <translation>Anexo</translation>
    </message>
    <message>
        <source>Mod</source>
        <extracomment>Column title: the modulation (QAM16...).</extracomment>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Att.</source>
        <extracomment>Column title: the attenuator (AUTO, 0 dB...).</extracomment>
        <translation>Aten.</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>free</source>
        <extracomment>The state of a serial port: nobody holds it.</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>busy (another program holds it)</source>
        <translation>ocupado (otro programa lo tiene abierto)</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>The state of a serial port: the user may not open it.</extracomment>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>missing (the device is gone)</source>
        <translation>ausente (el dispositivo ha desaparecido)</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>The state of a port number: no device stands behind it.</extracomment>
        <translation>sin dispositivo</translation>
    </message>
    <message>
        <source>add your user to the dialout group and log in again</source>
        <extracomment>&quot;dialout&quot; is the name of a system group and stays as it is.</extracomment>
        <translation>añada su usuario al grupo dialout y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>ask the administrator for access to the port</source>
        <translation>pida acceso al puerto al administrador</translation>
    </message>
    <message>
        <source>close the program that uses it</source>
        <translation>cierre el programa que lo usa</translation>
    </message>
    <message>
        <source>plug the adapter in again or correct the ports folder</source>
        <extracomment>&quot;ports&quot; is the name of a folder of the base directory.</extracomment>
        <translation>vuelva a conectar el adaptador o corrija la carpeta ports</translation>
    </message>
    <message>
        <source>plug the adapter in again, or see its port number in Device Manager</source>
        <translation>vuelva a conectar el adaptador, o mire su número de puerto en el Administrador de dispositivos</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <extracomment>The caption of the question asked when no printer is available.</extracomment>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>No printer is available

Open Print Setup to choose a printer or printing to a PDF file?</source>
        <extracomment>&quot;Print Setup&quot; is the command&apos;s name on the window&apos;s button or menu.</extracomment>
        <translation>No hay ninguna impresora disponible

¿Abrir Configurar impresora para elegir una impresora o imprimir en un archivo PDF?</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <extracomment>%1 is a PDF file a print would go into.</extracomment>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1

Start a new, empty catalogue? The damaged file is kept beside it under a dated name.</source>
        <extracomment>%1 says what is wrong with the catalogue&apos;s file.</extracomment>
        <translation>%1

¿Empezar un catálogo nuevo y vacío? El fichero dañado se guarda a su lado con un nombre fechado.</translation>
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
given; else the per-user data folder (%1) for an installed
copy; else the current directory. --lang en|es|ca picks the language of this run.
</source>
        <extracomment>kaviro-remote --help below its usage lines. Keep the option names and the paths as they are, and the lines below 90 characters; %1 is the per-user data folder.</extracomment>
        <translation>El programa de PC de los medidores de nivel de señal KAVIRO-12 y KAVIRO-6. Guarda
st.stg, ports/, los archivos del cargador y sus carpetas de trabajo en el directorio
base: DIR si se indica; si no, la carpeta de datos del usuario
(%1) en una copia instalada; si no, el directorio actual.
--lang en|es|ca elige el idioma de esta ejecución.
</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Before the syntax of the program, as &quot;usage: kaviro-remote [--base-dir DIR]&quot;.</extracomment>
        <translation>uso:</translation>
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
    <name>ReceivePlanJob</name>
    <message>
        <source>Receiving Channel Plan...</source>
        <translation>Recibiendo el plan de canales...</translation>
    </message>
    <message>
        <source>Receiving in File: %1</source>
        <extracomment>%1 is the file the plan is written into, its path shortened.</extracomment>
        <translation>Recibiendo en el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Loggers for the Report</source>
        <translation>Registros para el informe</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>Title Page</source>
        <extracomment>The report&apos;s first page, where these fields go.</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <extracomment>The report&apos;s title.</extracomment>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>Té&amp;cnico</translation>
    </message>
    <message>
        <source>&amp;Site</source>
        <extracomment>Where the measurements were taken: the building or installation.</extracomment>
        <translation>&amp;Instalación</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>Loggers</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>The &amp;marked loggers, received from the meter (%1)</source>
        <extracomment>%1 is how many loggers are marked for printing in the index.</extracomment>
        <translation>Los registros &amp;marcados, recibidos del equipo (%1)</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <extracomment>Followed by the names of the .log files chosen.</extracomment>
        <translation>&amp;Archivos:</translation>
    </message>
    <message>
        <source>none chosen</source>
        <extracomment>No file has been chosen yet.</extracomment>
        <translation>ninguno elegido</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>E&amp;legir...</translation>
    </message>
    <message>
        <source>Limits in Use</source>
        <extracomment>The pass/fail limits the report judges the channels by.</extracomment>
        <translation>Límites en uso</translation>
    </message>
    <message>
        <source>&amp;Edit Limits...</source>
        <translation>E&amp;ditar límites...</translation>
    </message>
    <message>
        <source>&amp;Write Report...</source>
        <translation>Escribir inf&amp;orme...</translation>
    </message>
    <message>
        <source>No limits set: no channel is judged.</source>
        <translation>No hay límites definidos: no se evalúa ningún canal.</translation>
    </message>
    <message>
        <source>No program opens the limits file %1; edit it with any text editor.</source>
        <translation>Ningún programa abre el archivo de límites %1; edítelo con cualquier editor de texto.</translation>
    </message>
    <message>
        <source>Write Report</source>
        <translation>Escribir informe</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>The report %1 was written.</source>
        <translation>Se ha escrito el informe %1.</translation>
    </message>
    <message>
        <source>Set of &amp;limits:</source>
        <extracomment>Before the list of named sets of limits (&quot;outlet&quot;, &quot;headend&quot;).</extracomment>
        <translation>Conjunto de &amp;límites:</translation>
    </message>
    <message>
        <source>Sa&amp;ve as Set...</source>
        <translation>&amp;Guardar como conjunto...</translation>
    </message>
    <message>
        <source>Keep these limits as a named set, such as “outlet”</source>
        <translation>Guardar estos límites como un conjunto con nombre, como «toma»</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Write these limits to a file to give to others</source>
        <translation>Escribir estos límites en un archivo para darlo a otros</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Take the limits of a file</source>
        <translation>Tomar los límites de un archivo</translation>
    </message>
    <message>
        <source>Analogue</source>
        <extracomment>Columns of the limits table: the kind of channel.</extracomment>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Level / Ch.Pwr min (dBµV)</source>
        <extracomment>Rows of the limits table; levels and channel power in dBµV.</extracomment>
        <translation>Nivel / Pot. canal mín. (dBµV)</translation>
    </message>
    <message>
        <source>Level / Ch.Pwr max (dBµV)</source>
        <translation>Nivel / Pot. canal máx. (dBµV)</translation>
    </message>
    <message>
        <source>C/N min (dB)</source>
        <translation>C/N mín. (dB)</translation>
    </message>
    <message>
        <source>V/A min (dB)</source>
        <translation>V/A mín. (dB)</translation>
    </message>
    <message>
        <source>MER min (dB)</source>
        <translation>MER mín. (dB)</translation>
    </message>
    <message>
        <source>A limit is not a number: correct it or empty its cell.</source>
        <translation>Un límite no es un número: corríjalo o vacíe su celda.</translation>
    </message>
    <message>
        <source>The limits file %1 could not be written</source>
        <translation>No se ha podido escribir el archivo de límites %1</translation>
    </message>
    <message>
        <source>(current limits)</source>
        <extracomment>The first entry of the list of named sets: the limits as they are now.</extracomment>
        <translation>(límites actuales)</translation>
    </message>
    <message>
        <source>The limits file %1 could not be read</source>
        <translation>No se ha podido leer el archivo de límites %1</translation>
    </message>
    <message>
        <source>Save the Limits as a Named Set</source>
        <extracomment>The file name chosen is the set&apos;s name.</extracomment>
        <translation>Guardar los límites como un conjunto con nombre</translation>
    </message>
    <message>
        <source>Limits Files</source>
        <translation>Archivos de límites</translation>
    </message>
    <message>
        <source>Export the Limits</source>
        <translation>Exportar los límites</translation>
    </message>
    <message>
        <source>Import Limits</source>
        <translation>Importar límites</translation>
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
    <message>
        <source>Change since the previous visit of this site</source>
        <translation>Cambio desde la visita anterior a esta instalación</translation>
    </message>
    <message>
        <source>No earlier visit of this site is known.</source>
        <translation>No se conoce ninguna visita anterior a esta instalación.</translation>
    </message>
    <message>
        <source>Compared with %1.</source>
        <extracomment>%1 is the earlier visit: its date and time.</extracomment>
        <translation>Comparado con %1.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>No ha cambiado nada.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>Column title: which measured field of the channel changed.</extracomment>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>at least %1 dB short</source>
        <extracomment>The margin of a value beyond the meter&apos;s range (&quot;&lt;50&quot; against 60): %1 in dB.</extracomment>
        <translation>al menos %1 dB por debajo</translation>
    </message>
    <message>
        <source>at least %1 dB</source>
        <extracomment>The margin of a value beyond the meter&apos;s range that meets its limit: %1 in dB.</extracomment>
        <translation>al menos %1 dB</translation>
    </message>
    <message>
        <source>Analogue min %1</source>
        <extracomment>A limit line in the report&apos;s chart: %1 the value in the logger&apos;s units.</extracomment>
        <translation>Analógico mín. %1</translation>
    </message>
    <message>
        <source>Analogue max %1</source>
        <translation>Analógico máx. %1</translation>
    </message>
    <message>
        <source>Digital min %1</source>
        <translation>Digital mín. %1</translation>
    </message>
    <message>
        <source>Digital max %1</source>
        <translation>Digital máx. %1</translation>
    </message>
    <message>
        <source>Overall verdict: PASS</source>
        <extracomment>The report&apos;s overall verdict on its first page.</extracomment>
        <translation>Veredicto global: CORRECTO</translation>
    </message>
    <message>
        <source>Overall verdict: FAIL</source>
        <translation>Veredicto global: FALLO</translation>
    </message>
    <message>
        <source>Overall verdict: NOT JUDGED</source>
        <translation>Veredicto global: SIN EVALUAR</translation>
    </message>
    <message>
        <source>%1 channels passed, %2 failed, %3 not judged, in %4 loggers</source>
        <extracomment>The counts under the overall verdict.</extracomment>
        <translation>%1 canales correctos, %2 con fallo, %3 sin evaluar, en %4 registros</translation>
    </message>
    <message>
        <source>Loggers that failed</source>
        <translation>Registros con fallo</translation>
    </message>
    <message>
        <source>Meter threshold</source>
        <extracomment>The level threshold set in the meter for the logger, which is no limit of the report.</extracomment>
        <translation>Umbral del medidor</translation>
    </message>
</context>
<context>
    <name>SendGroupJobs</name>
    <message>
        <source>Sending Channel Plan Group...</source>
        <translation>Enviando el grupo de planes de canales...</translation>
    </message>
    <message>
        <source>Begin Data Transmit</source>
        <extracomment>The meter&apos;s loader is being sent, before the plans.</extracomment>
        <translation>Inicio de la transmisión de datos</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>Esperando a que el equipo se reinicie</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the command file being sent, its path shortened.</extracomment>
        <translation>Archivo: %1</translation>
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
    <message>
        <source>Free software under the GNU GPL, version 3 or later; it comes with no warranty.</source>
        <extracomment>&quot;GNU GPL&quot; is the name of the licence and stays as it is.</extracomment>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior; se ofrece sin ninguna garantía.</translation>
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
    <name>TChannelPlan</name>
    <message>
        <source>Channel Plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Channel Plan Name</source>
        <translation>Nombre del plan</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Audio Frequency (MHz)</source>
        <translation>Frecuencia de audio (MHz)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>Inserts a channel into the plan.</extracomment>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes a channel of the plan.</extracomment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <extracomment>%1 is the key that saves, as &quot;Ctrl+S&quot;.</extracomment>
        <translation>Guardar (%1)</translation>
    </message>
    <message>
        <source>Insert a channel after the current one</source>
        <translation>Insertar un canal después del actual</translation>
    </message>
    <message>
        <source>Delete the current channel</source>
        <translation>Borrar el canal actual</translation>
    </message>
    <message>
        <source>Save the plan under another name</source>
        <translation>Guardar el plan con otro nombre</translation>
    </message>
    <message>
        <source>Save a Channel Plan</source>
        <translation>Guardar un plan de canales</translation>
    </message>
    <message>
        <source>New from &amp;Band Table...</source>
        <translation>Nuevo desde &amp;tabla de bandas...</translation>
    </message>
    <message>
        <source>I&amp;mport Channel List...</source>
        <translation>I&amp;mportar lista de canales...</translation>
    </message>
    <message>
        <source>E&amp;xport Channel List...</source>
        <translation>E&amp;xportar lista de canales...</translation>
    </message>
    <message>
        <source>A new plan of channels from the published band tables</source>
        <translation>Un plan nuevo con canales de las tablas de bandas publicadas</translation>
    </message>
    <message>
        <source>A new plan of the channels of a list (CSV)</source>
        <translation>Un plan nuevo con los canales de una lista (CSV)</translation>
    </message>
    <message>
        <source>Write the plan&apos;s channels as a list (CSV)</source>
        <translation>Escribir los canales del plan como lista (CSV)</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Replace it by the new plan?</source>
        <extracomment>The plan in the editor was changed; a new plan would take its place.</extracomment>
        <translation>El plan tiene cambios sin guardar. ¿Reemplazarlo por el plan nuevo?</translation>
    </message>
    <message>
        <source>Import a Channel List</source>
        <translation>Importar una lista de canales</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <extracomment>The file filter of channel lists; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>Listas de canales (*.csv)</translation>
    </message>
    <message>
        <source>Export a Channel List</source>
        <translation>Exportar una lista de canales</translation>
    </message>
    <message>
        <source>Channel Plan: %1</source>
        <extracomment>The channel plan editor&apos;s title: %1 is the file&apos;s name.</extracomment>
        <translation>Plan de canales: %1</translation>
    </message>
    <message>
        <source>The channel plan has changed. Save it?</source>
        <extracomment>Closing a plan that was changed: save it first? Asked as the viewer asks.</extracomment>
        <translation>El plan de canales ha cambiado. ¿Guardarlo?</translation>
    </message>
</context>
<context>
    <name>TChannelPlanAlert</name>
    <message>
        <source>Channel Plan Warning</source>
        <translation>Aviso de plan de canales</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>¡¡¡AVISO!!!</translation>
    </message>
    <message>
        <source>Changing Channel Plan in your unit will</source>
        <extracomment>The warning&apos;s first line of three: &quot;...will / erase all... / Unit will restart...&quot;.</extracomment>
        <translation>Cambiar el plan de canales de su equipo</translation>
    </message>
    <message>
        <source>erase all contents stored in Datalogger.</source>
        <extracomment>The warning&apos;s second line of three.</extracomment>
        <translation>borrará todo el contenido guardado en los registros.</translation>
    </message>
    <message>
        <source>Unit will restart at initial Configuration</source>
        <extracomment>The warning&apos;s third line of three.</extracomment>
        <translation>El equipo se reiniciará con la configuración inicial</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Send the plans, erasing the meter&apos;s dataloggers</source>
        <translation>Enviar los planes, borrando los registros del equipo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Send nothing</source>
        <translation>No enviar nada</translation>
    </message>
</context>
<context>
    <name>TFileFolders</name>
    <message>
        <source>Where Are My Files?</source>
        <translation>¿Dónde están mis archivos?</translation>
    </message>
    <message>
        <source>Base folder: settings, received loggers, print files</source>
        <extracomment>The folder of the settings, the received loggers and the print files.</extracomment>
        <translation>Carpeta base: configuración, registros recibidos, archivos de impresión</translation>
    </message>
    <message>
        <source>Channel plan library</source>
        <translation>Biblioteca de planes de canales</translation>
    </message>
    <message>
        <source>Temporary folder: working copies</source>
        <extracomment>The folder of the group editor&apos;s working copies.</extracomment>
        <translation>Carpeta temporal: copias de trabajo</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>Carpeta de firmware</translation>
    </message>
    <message>
        <source>&amp;Open %1</source>
        <translation>&amp;Abrir %1</translation>
    </message>
    <message>
        <source>No file manager opened the folder. It is:
%1</source>
        <translation>Ningún gestor de archivos ha abierto la carpeta. Está en:
%1</translation>
    </message>
</context>
<context>
    <name>TFontSize</name>
    <message>
        <source>Font Size</source>
        <extracomment>The point size of the printouts.</extracomment>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Take this size for printing</source>
        <translation>Usar este tamaño para imprimir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <extracomment>The printed text&apos;s size, in points, beside its box.</extracomment>
        <translation>&amp;Tamaño (puntos):</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Keep the size as it was</source>
        <translation>Mantener el tamaño como estaba</translation>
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
        <extracomment>The menu of the channel plans.</extracomment>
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
    <message>
        <source>&amp;Measurements</source>
        <extracomment>The Datalogger menu&apos;s item that opens the catalogue of every logger received.</extracomment>
        <translation>&amp;Mediciones</translation>
    </message>
    <message>
        <source>SIGNAL LEVEL METER · PC REMOTE</source>
        <translation>MEDIDOR DE SEÑAL · PC REMOTO</translation>
    </message>
    <message>
        <source>Channel Plan &amp;Group...</source>
        <translation>&amp;Grupo de planes de canales...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Guía de &amp;usuario</translation>
    </message>
    <message>
        <source>&amp;Where Are My Files?</source>
        <translation>¿&amp;Dónde están mis archivos?</translation>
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
</context>
<context>
    <name>TNewFromBandTable</name>
    <message>
        <source>%1 channels: a channel plan holds at most 140. Choose fewer tables or shorter ranges.</source>
        <extracomment>%1 is how many channels the chosen ranges hold; a plan holds at most 140.</extracomment>
        <translation>%1 canales: un plan de canales tiene como máximo 140. Elija menos tablas o rangos más cortos.</translation>
    </message>
    <message>
        <source>New from Band Table</source>
        <translation>Nuevo desde tabla de bandas</translation>
    </message>
    <message>
        <source>Tick the tables and choose the first and last channel of each:</source>
        <extracomment>Above the list of band tables.</extracomment>
        <translation>Marque las tablas y elija el primer y el último canal de cada una:</translation>
    </message>
    <message>
        <source>Band Table</source>
        <translation>Tabla de bandas</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 is the publication a band table comes from.</extracomment>
        <translation>Fuente: %1</translation>
    </message>
    <message>
        <source>A&amp;nalogue (vision carrier)</source>
        <translation>A&amp;nalógico (portadora de vídeo)</translation>
    </message>
    <message>
        <source>Di&amp;gital (channel centre)</source>
        <translation>Di&amp;gital (centro del canal)</translation>
    </message>
    <message>
        <source>Digital channels</source>
        <translation>Canales digitales</translation>
    </message>
    <message>
        <source>from the table</source>
        <extracomment>Shown in the empty bandwidth box: each table&apos;s own bandwidth is used.</extracomment>
        <translation>el de la tabla</translation>
    </message>
    <message>
        <source>&amp;Bandwidth (MHz)</source>
        <translation>Ancho de &amp;banda (MHz)</translation>
    </message>
    <message>
        <source>&amp;Symbol Rate (kBd)</source>
        <translation>Velocidad de &amp;símbolo (kBd)</translation>
    </message>
    <message>
        <source>&amp;Modulation</source>
        <translation>&amp;Modulación</translation>
    </message>
    <message>
        <source>Ann&amp;ex</source>
        <translation>An&amp;exo</translation>
    </message>
    <message>
        <source>A&amp;ttenuator</source>
        <translation>A&amp;tenuador</translation>
    </message>
    <message>
        <source>&amp;Fill Plan</source>
        <extracomment>Makes the new plan of the chosen channels.</extracomment>
        <translation>&amp;Rellenar plan</translation>
    </message>
    <message>
        <source>The new plan: %1 of at most 140 channels</source>
        <extracomment>How many channels the new plan will hold; a plan holds at most 140.</extracomment>
        <translation>El plan nuevo: %1 de 140 canales como máximo</translation>
    </message>
</context>
<context>
    <name>TNewPlan</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Channel Plan Group</source>
        <translation>Grupo de planes de canales</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Transmit</source>
        <translation>En&amp;viar</translation>
    </message>
    <message>
        <source>Re&amp;ceive</source>
        <translation>Re&amp;cibir</translation>
    </message>
    <message>
        <source>Channel Plan Library</source>
        <translation>Biblioteca de planes de canales</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>The library&apos;s buttons: their accelerators differ from the group&apos;s &quot;&amp;New&quot;, &quot;&amp;Edit&quot;, &quot;&amp;Delete&quot; in the same window.</extracomment>
        <translation>N&amp;uevo</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Ed&amp;itar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>B&amp;orrar</translation>
    </message>
    <message>
        <source>Open a group file (.tx6)</source>
        <translation>Abrir un archivo de grupo (.tx6)</translation>
    </message>
    <message>
        <source>Save the group as a .tx6 file</source>
        <translation>Guardar el grupo como archivo .tx6</translation>
    </message>
    <message>
        <source>Start an empty group</source>
        <translation>Empezar un grupo vacío</translation>
    </message>
    <message>
        <source>Edit the selected plan of the group</source>
        <translation>Editar el plan seleccionado del grupo</translation>
    </message>
    <message>
        <source>Take the selected plan out of the group</source>
        <translation>Quitar del grupo el plan seleccionado</translation>
    </message>
    <message>
        <source>Rename the selected plan of the group</source>
        <translation>Cambiar el nombre del plan seleccionado del grupo</translation>
    </message>
    <message>
        <source>Send the group&apos;s plans to the meter</source>
        <translation>Enviar los planes del grupo al equipo</translation>
    </message>
    <message>
        <source>Replace the group with the meter&apos;s plans</source>
        <translation>Sustituir el grupo por los planes del equipo</translation>
    </message>
    <message>
        <source>Copy the selected library plan into the group</source>
        <translation>Copiar al grupo el plan seleccionado de la biblioteca</translation>
    </message>
    <message>
        <source>Copy the selected group plan into the library</source>
        <translation>Copiar a la biblioteca el plan seleccionado del grupo</translation>
    </message>
    <message>
        <source>Make a new plan in the library</source>
        <translation>Crear un plan nuevo en la biblioteca</translation>
    </message>
    <message>
        <source>Edit the selected library plan</source>
        <translation>Editar el plan seleccionado de la biblioteca</translation>
    </message>
    <message>
        <source>Move the selected library plan to the trash</source>
        <translation>Mover a la papelera el plan seleccionado de la biblioteca</translation>
    </message>
    <message>
        <source>Status : %1 moved to the trash</source>
        <extracomment>%1 is the plan&apos;s file name.</extracomment>
        <translation>Estado: %1 movido a la papelera</translation>
    </message>
    <message>
        <source>There is no trash for %1 here. Delete it for good?</source>
        <translation>Aquí no hay papelera para %1. ¿Borrarlo definitivamente?</translation>
    </message>
    <message>
        <source>Status : %1 could not be deleted</source>
        <translation>Estado: no se ha podido borrar %1</translation>
    </message>
    <message>
        <source>Status : %1 deleted</source>
        <translation>Estado: %1 borrado</translation>
    </message>
    <message>
        <source>Library already exits.Save Anyway?</source>
        <extracomment>The plan is already in the library: replace it there?</extracomment>
        <translation>El plan ya está en la biblioteca. ¿Guardarlo de todos modos?</translation>
    </message>
    <message>
        <source>Do you wish to add channel Plan?</source>
        <extracomment>Copy the group&apos;s plan into the library?</extracomment>
        <translation>¿Desea añadir el plan de canales?</translation>
    </message>
    <message>
        <source>Save a Channel Plan</source>
        <translation>Guardar un plan de canales</translation>
    </message>
    <message>
        <source>Do you want erase channel plan selected?</source>
        <extracomment>&quot;New&quot; of the group: the group&apos;s plans are taken out of it.</extracomment>
        <translation>¿Desea borrar los planes de canales seleccionados?</translation>
    </message>
    <message>
        <source>Open a Channel Plan Group</source>
        <translation>Abrir un grupo de planes de canales</translation>
    </message>
    <message>
        <source>Save a Channel Plan Group</source>
        <translation>Guardar un grupo de planes de canales</translation>
    </message>
    <message>
        <source>Channel plans sent</source>
        <translation>Planes de canales enviados</translation>
    </message>
    <message>
        <source>%1 channel plan received into %2</source>
        <extracomment>%1 is the number of plans (1), %2 the working folder.</extracomment>
        <translation>%1 plan de canales recibido en %2</translation>
    </message>
    <message>
        <source>%1 channel plans received into %2</source>
        <extracomment>%1 is the number of plans (not 1), %2 the working folder.</extracomment>
        <translation>%1 planes de canales recibidos en %2</translation>
    </message>
    <message>
        <source>Channel plans received from the meter are not in the library: %1.

Copy them into the library (%2) before closing? Discard drops them.</source>
        <extracomment>Asked when the group editor closes: %1 the plans received from the meter (&quot;c21.ch6, tv2.ch6&quot;), %2 the library folder.</extracomment>
        <translation>Hay planes de canales recibidos del equipo que no están en la biblioteca: %1.

¿Copiarlos a la biblioteca (%2) antes de cerrar? Descartar los elimina.</translation>
    </message>
    <message>
        <source>No channel plans yet. The library is the folder
%1</source>
        <extracomment>Shown in the empty library list: %1 is the library folder.</extracomment>
        <translation>Aún no hay planes de canales. La biblioteca es la carpeta
%1</translation>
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
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close without writing the settings file</source>
        <translation>Cerrar sin escribir el archivo de configuración</translation>
    </message>
    <message>
        <source>Measurement Catalogue</source>
        <extracomment>The group of General Settings about the catalogue of received loggers.</extracomment>
        <translation>Catálogo de mediciones</translation>
    </message>
    <message>
        <source>&amp;Keep every received logger</source>
        <translation>&amp;Guardar todo registro recibido</translation>
    </message>
    <message>
        <source>Technician</source>
        <extracomment>The name of the technician the catalogue&apos;s entries are received by.</extracomment>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Empty: the file shown. Or sqlite:PATH, or a team&apos;s server as postgresql://user@host[:port]/db</source>
        <extracomment>The two forms stay as they are.</extracomment>
        <translation>Vacío: el fichero indicado. O sqlite:PATH, o el servidor de un equipo como postgresql://user@host[:port]/db</translation>
    </message>
    <message>
        <source>Keep this port and these folders and write them to the settings file</source>
        <translation>Conservar este puerto y estas carpetas y escribirlos en el archivo de configuración</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>A port&apos;s tooltip when no device stands behind its number: &quot;COM3 — no device&quot;.</extracomment>
        <translation>sin dispositivo</translation>
    </message>
</context>
<context>
    <name>TResumLogger</name>
    <message>
        <source>TIME</source>
        <extracomment>Column title of the index: the time the logger was recorded.</extracomment>
        <translation>HORA</translation>
    </message>
    <message>
        <source>DATE</source>
        <extracomment>Column title of the index: the date the logger was recorded.</extracomment>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <extracomment>Column title of the index: the audio carrier, FM or AM.</extracomment>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>UNITS</source>
        <extracomment>Column title of the index: the logger&apos;s units, dBuV, dBmV or dBm.</extracomment>
        <translation>UNIDADES</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>Column title of the index: the print mark, Y or N, of each logger.</extracomment>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>Datalogger Index</source>
        <translation>Índice de registros</translation>
    </message>
    <message>
        <source>Click Receive Index Button</source>
        <translation>Pulse el botón Recibir índice</translation>
    </message>
    <message>
        <source>Receive &amp;Index</source>
        <translation>Recibir ín&amp;dice</translation>
    </message>
    <message>
        <source>Receive &amp;All</source>
        <translation>Recibir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Single File</source>
        <translation>Archivo ú&amp;nico</translation>
    </message>
    <message>
        <source>&amp;Print Loggers</source>
        <translation>&amp;Imprimir registros</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>Tamaño de &amp;letra</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>Read which logger slots of the meter hold a run</source>
        <translation>Leer qué posiciones de registro del equipo contienen una grabación</translation>
    </message>
    <message>
        <source>Receive every logger of the meter into files</source>
        <translation>Recibir todos los registros del equipo en archivos</translation>
    </message>
    <message>
        <source>Receive All writes one file you name</source>
        <translation>Recibir todos escribe un solo archivo con el nombre que usted elija</translation>
    </message>
    <message>
        <source>Receive and print the loggers marked Y</source>
        <extracomment>&quot;Y&quot; is the print mark the grid shows.</extracomment>
        <translation>Recibir e imprimir los registros marcados con S</translation>
    </message>
    <message>
        <source>Choose the printer, or printing to a PDF file</source>
        <translation>Elegir la impresora, o imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>The size of the printed text</source>
        <translation>El tamaño del texto impreso</translation>
    </message>
    <message>
        <source>Make one PDF report of the marked loggers or of .log files</source>
        <translation>Crear un informe PDF de los registros marcados o de archivos .log</translation>
    </message>
    <message>
        <source>Status : Ready</source>
        <translation>Estado: listo</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The print mark of a logger in the index: Y, marked for printing.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The print mark of a logger in the index: N, not marked for printing.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Receiving Logger %1</source>
        <translation>Recibiendo el registro %1</translation>
    </message>
    <message>
        <source>Cancel Print Logger</source>
        <translation>Impresión de registros cancelada</translation>
    </message>
    <message>
        <source>Printing Logger %1</source>
        <translation>Imprimiendo el registro %1</translation>
    </message>
    <message>
        <source>Receive All</source>
        <translation>Recibir todos</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>Checking Device Version</source>
        <translation>Comprobando la versión del equipo</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Receiving All Logger</source>
        <translation>Recibiendo todos los registros</translation>
    </message>
    <message>
        <source>Cancel Report</source>
        <translation>Informe cancelado</translation>
    </message>
    <message>
        <source>Writing Report</source>
        <translation>Escribiendo el informe</translation>
    </message>
    <message>
        <source>1 logger written into %1</source>
        <translation>1 registro escrito en %1</translation>
    </message>
    <message>
        <source>1 logger written into one file, %1</source>
        <translation>1 registro escrito en un solo archivo, %1</translation>
    </message>
    <message>
        <source>%1 loggers written into %2</source>
        <translation>%1 registros escritos en %2</translation>
    </message>
    <message>
        <source>%1 loggers written into one file, %2</source>
        <translation>%1 registros escritos en un solo archivo, %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Logger %1 was received before into %2, with the location &quot;%3&quot; you saved.

Yes receives it again and keeps that location; No opens the file as it is.</source>
        <extracomment>%1 a logger&apos;s number, %2 its file, %3 the location the user saved in it.</extracomment>
        <translation>El registro %1 ya se recibió en %2, con la ubicación «%3» que usted guardó.

Sí lo recibe de nuevo y conserva esa ubicación; No abre el archivo tal como está.</translation>
    </message>
    <message>
        <source>No file manager opened the folder. It is:
%1</source>
        <translation>Ningún gestor de archivos ha abierto la carpeta. Está en:
%1</translation>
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
    <message>
        <source>&quot;Delete Channels Plan&quot; is ticked: the upgrade erases every channel plan stored in the meter (%1 now). They cannot be got back unless you received them first.

Upgrade all the same?</source>
        <extracomment>Asked before an upgrade with &quot;Delete Channels Plan&quot; ticked; %1 is how many plans the meter holds now.</extracomment>
        <translation>«Borrar los planes de canales» está marcado: la actualización borra todos los planes de canales guardados en el equipo (ahora %1). No se pueden recuperar si no los recibió antes.

¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>&quot;Delete Channels Plan&quot; is ticked: the upgrade erases every channel plan stored in the meter. They cannot be got back unless you received them first.

Upgrade all the same?</source>
        <translation>«Borrar los planes de canales» está marcado: la actualización borra todos los planes de canales guardados en el equipo. No se pueden recuperar si no los recibió antes.

¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>TUserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Guía de usuario</translation>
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
    <name>TrendDialog</name>
    <message>
        <source>No visit of this channel.</source>
        <translation>Ninguna visita de este canal.</translation>
    </message>
    <message>
        <source>Level (dBµV)</source>
        <extracomment>The trend picture&apos;s legend: the level in dBµV.</extracomment>
        <translation>Nivel (dBµV)</translation>
    </message>
    <message>
        <source>MER (dB)</source>
        <translation>MER (dB)</translation>
    </message>
    <message>
        <source>C/N (dB)</source>
        <translation>C/N (dB)</translation>
    </message>
    <message>
        <source>dashed: report limits</source>
        <translation>a trazos: límites del informe</translation>
    </message>
    <message>
        <source>Trend of a Channel</source>
        <extracomment>The window that shows a channel&apos;s values over the visits of a site.</extracomment>
        <translation>Tendencia de un canal</translation>
    </message>
    <message>
        <source>Channel</source>
        <extracomment>Before the choice of the channel whose trend is shown.</extracomment>
        <translation>Canal</translation>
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
        <source>Waiting for the meter to restart</source>
        <translation>Esperando a que el equipo se reinicie</translation>
    </message>
    <message>
        <source>Loading Main Program...</source>
        <translation>Cargando el programa principal...</translation>
    </message>
</context>
</TS>
