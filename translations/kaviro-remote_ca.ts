<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>BandTables</name>
    <message>
        <source>Europe VHF, bands I and III (E2-E12, 7 MHz)</source>
        <translation>Europa VHF, bandes I i III (E2-E12, 7 MHz)</translation>
    </message>
    <message>
        <source>Europe UHF (21-69, 8 MHz)</source>
        <translation>Europa UHF (21-69, 8 MHz)</translation>
    </message>
    <message>
        <source>Europe cable, special and hyperband (S1-S41, 7/8 MHz)</source>
        <translation>Europa cable, especials i hiperbanda (S1-S41, 7/8 MHz)</translation>
    </message>
    <message>
        <source>Italy VHF (A-H2, 7 MHz)</source>
        <translation>Itàlia VHF (A-H2, 7 MHz)</translation>
    </message>
    <message>
        <source>Eastern Europe VHF, OIRT (R1-R12, 8 MHz)</source>
        <translation>Europa de l&apos;Est VHF, OIRT (R1-R12, 8 MHz)</translation>
    </message>
    <message>
        <source>Ireland and United Kingdom UHF (21-68, 8 MHz)</source>
        <translation>Irlanda i Regne Unit UHF (21-68, 8 MHz)</translation>
    </message>
    <message>
        <source>Australia VHF and UHF (0-69, 7 MHz)</source>
        <translation>Austràlia VHF i UHF (0-69, 7 MHz)</translation>
    </message>
    <message>
        <source>United States broadcast (2-69, 6 MHz)</source>
        <translation>Estats Units, emissió terrestre (2-69, 6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, standard (6 MHz)</source>
        <translation>Estats Units, cable estàndard (6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, HRC (6 MHz)</source>
        <translation>Estats Units, cable HRC (6 MHz)</translation>
    </message>
    <message>
        <source>United States cable, IRC (6 MHz)</source>
        <translation>Estats Units, cable IRC (6 MHz)</translation>
    </message>
    <message>
        <source>Japan VHF and UHF (1-62, 6 MHz)</source>
        <translation>Japó VHF i UHF (1-62, 6 MHz)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>the catalogue&apos;s URL names no file: sqlite:PATH</source>
        <translation>l&apos;URL del catàleg no indica cap fitxer: sqlite:PATH</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no catalogue URL: sqlite:PATH or postgresql://user@host[:port]/db</source>
        <extracomment>%1 is what was typed; the two forms stay as they are.</extracomment>
        <translation>«%1» no és un URL de catàleg: sqlite:PATH o postgresql://user@host[:port]/db</translation>
    </message>
    <message>
        <source>not a logger&apos;s file: it has no measurement lines</source>
        <translation>no és un fitxer de registre: no té línies de mesures</translation>
    </message>
    <message>
        <source>a file of several loggers, which names no meter model</source>
        <translation>un fitxer de diversos registres, que no indica el model del mesurador</translation>
    </message>
    <message>
        <source>no DEVICE line naming the meter&apos;s model</source>
        <translation>no hi ha cap línia DEVICE amb el model del mesurador</translation>
    </message>
    <message>
        <source>the DEVICE &apos;%1&apos; is no meter model</source>
        <translation>el DEVICE «%1» no és cap model de mesurador</translation>
    </message>
    <message>
        <source>the file cannot be read as a logger of its model</source>
        <translation>el fitxer no es pot llegir com a registre del seu model</translation>
    </message>
    <message>
        <source>no DATE line: the meter sent no header for this logger</source>
        <translation>no hi ha línia DATE: el mesurador no va enviar la capçalera d&apos;aquest registre</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <extracomment>%1 is the name of Qt&apos;s database driver, &quot;QSQLITE&quot; or &quot;QPSQL&quot;.</extracomment>
        <translation>El controlador de base de dades %1 no està instal·lat.</translation>
    </message>
    <message>
        <source>The database %1 holds other tables and no catalogue.</source>
        <translation>La base de dades %1 conté altres taules i cap catàleg.</translation>
    </message>
    <message>
        <source>new channel</source>
        <extracomment>In the report&apos;s table of changes: a channel measured now and not before.</extracomment>
        <translation>canal nou</translation>
    </message>
    <message>
        <source>channel gone</source>
        <extracomment>In the report&apos;s table of changes: a channel measured before and not now.</extracomment>
        <translation>canal desaparegut</translation>
    </message>
    <message>
        <source>The catalogue %1 is busy: another program is writing to it. Try again in a moment.</source>
        <extracomment>%1 is the catalogue&apos;s file.</extracomment>
        <translation>El catàleg %1 està ocupat: un altre programa hi està escrivint. Torneu-ho a provar d&apos;aquí a un moment.</translation>
    </message>
    <message>
        <source>The catalogue %1 is damaged or is not a catalogue.</source>
        <translation>El catàleg %1 està malmès o no és un catàleg.</translation>
    </message>
    <message>
        <source>The catalogue %1 was made by a newer version of the program; update the program to use it.</source>
        <translation>El catàleg %1 el va crear una versió més recent del programa; actualitzeu el programa per fer-lo servir.</translation>
    </message>
    <message>
        <source>The catalogue server %1 does not answer.</source>
        <extracomment>%1 is the server&apos;s catalogue URL.</extracomment>
        <translation>El servidor del catàleg %1 no respon.</translation>
    </message>
    <message>
        <source>The catalogue %1 could not be used.</source>
        <translation>No s&apos;ha pogut fer servir el catàleg %1.</translation>
    </message>
    <message>
        <source>The catalogue server %1 does not answer: the loggers are kept in %2, marked &quot;not yet on the server&quot;, and are sent the next time it answers.</source>
        <extracomment>%1 is the server&apos;s catalogue URL, %2 the catalogue file on this computer.</extracomment>
        <translation>El servidor del catàleg %1 no respon: els registres es desen a %2, marcats «encara no al servidor», i s&apos;envien la propera vegada que respongui.</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>a row needs a name, a frequency and analogue or digital</source>
        <extracomment>A row of a channel list that lacks columns.</extracomment>
        <translation>una fila necessita un nom, una freqüència i analògic o digital</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;: %3</source>
        <extracomment>%1 is a line number of the file, %2 what it holds, %3 why it cannot be imported.</extracomment>
        <translation>línia %1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The channel list holds %1 channels, and a channel plan at most 140: nothing was imported. Split the list into parts of 140 channels at most.</source>
        <extracomment>%1 is the number of channels in the file; a plan has at most 140.</extracomment>
        <translation>La llista té %1 canals, i un pla de canals com a màxim 140: no s&apos;ha importat res. Dividiu la llista en parts de 140 canals com a màxim.</translation>
    </message>
    <message>
        <source>Rows that cannot be imported: %1</source>
        <extracomment>%1 is how many rows of the file cannot be imported; the list of them follows.</extracomment>
        <translation>Files que no es poden importar: %1</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <extracomment>After the first bad rows: how many more there are.</extracomment>
        <translation>(%1 més)</translation>
    </message>
    <message>
        <source>Import the valid channels (%1)?</source>
        <extracomment>%1 is how many channels of the list passed the checks.</extracomment>
        <translation>Voleu importar els canals vàlids (%1)?</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 -&gt; declined</source>
        <extracomment>A question the terminal cannot ask (%1) and what the program answered it.</extracomment>
        <translation>%1 -&gt; rebutjada</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Before the syntax of a command, as &quot;usage: kaviro-cli identify [--port N]&quot;.</extracomment>
        <translation>ús:</translation>
    </message>
    <message>
        <source>%1 is no port of this system (no ports/%1 entry and no serial device of that number)</source>
        <extracomment>%1 is a port, &quot;COM3&quot;; &quot;ports/&quot; is a folder and stays as it is.</extracomment>
        <translation>%1 no és un port d&apos;aquest sistema (no hi ha cap entrada ports/%1 ni cap dispositiu sèrie amb aquest número)</translation>
    </message>
    <message>
        <source>%1 names %2, which does not exist</source>
        <extracomment>%1 is a port (&quot;COM3&quot;), %2 the device it stands for (&quot;/dev/ttyUSB0&quot;).</extracomment>
        <translation>%1 designa %2, que no existeix</translation>
    </message>
    <message>
        <source>%1 names %2, which is not a serial device</source>
        <extracomment>%1 is a port (&quot;COM3&quot;), %2 the device it stands for (&quot;/dev/ttyUSB0&quot;).</extracomment>
        <translation>%1 designa %2, que no és un dispositiu sèrie</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opció desconeguda &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option, &quot;--port&quot;.</extracomment>
        <translation>%1 necessita un valor</translation>
    </message>
    <message>
        <source>--port takes a COM number (3 for COM3), not &apos;%1&apos;</source>
        <translation>--port admet un número COM (3 per a COM3), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--baud takes 19200 or 57600, not &apos;%1&apos;</source>
        <translation>--baud admet 19200 o 57600, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Changing Channel Plan in your unit will erase all contents stored in Datalogger.</source>
        <extracomment>The group editor&apos;s warning before it sends a group.</extracomment>
        <translation>Canviar el pla de canals del vostre equip esborrarà tot el contingut desat als registres.</translation>
    </message>
    <message>
        <source>Nothing sent: add --yes to send the group.</source>
        <translation>No s&apos;ha enviat res: afegiu --yes per enviar el grup.</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <extracomment>%1 is the group&apos;s name, %2 its channel plans (&quot;tv1, tv2&quot;).</extracomment>
        <translation>Grup %1: %2</translation>
    </message>
    <message>
        <source>the meter is in boot state and cannot tell its model: give --model 40..45</source>
        <translation>l&apos;equip és en estat d&apos;arrencada i no pot indicar el seu model: indiqueu --model 40..45</translation>
    </message>
    <message>
        <source>Channel plans received: %1</source>
        <translation>Plans de canals rebuts: %1</translation>
    </message>
    <message>
        <source>%1: %2 lines</source>
        <extracomment>%1 is the file of flash commands, %2 how many lines it holds.</extracomment>
        <translation>%1: %2 línies</translation>
    </message>
    <message>
        <source>boot</source>
        <extracomment>The meter&apos;s state: it runs neither its loader nor its program.</extracomment>
        <translation>arrencada</translation>
    </message>
    <message>
        <source>loader</source>
        <extracomment>The meter&apos;s state: it runs the loader that takes a new program.</extracomment>
        <translation>carregador</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>The meter&apos;s state: it runs its program.</extracomment>
        <translation>versió</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The meter&apos;s state or model when it cannot be told.</extracomment>
        <translation>desconegut</translation>
    </message>
    <message>
        <source>Identify = %1, model %2, state %3</source>
        <extracomment>%1 is the meter&apos;s answer as a number, %2 its model, %3 its state (boot, loader, ...).</extracomment>
        <translation>Identificació = %1, model %2, estat %3</translation>
    </message>
    <message>
        <source>Channel plans: %1</source>
        <translation>Plans de canals: %1</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>No s&apos;ha trobat cap port sèrie.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <extracomment>The serial number of a USB adapter.</extracomment>
        <translation>núm. de sèrie %1</translation>
    </message>
    <message>
        <source>(each also takes %1)</source>
        <extracomment>%1 is the options, &quot;[--port N] [--baud 19200|57600]&quot;.</extracomment>
        <translation>(totes admeten també %1)</translation>
    </message>
    <message>
        <source>the logger slot is a number from 0 to %1, not &apos;%2&apos;</source>
        <translation>la posició del registre és un número de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The port did not open (%1)</source>
        <translation>No s&apos;ha pogut obrir el port (%1)</translation>
    </message>
    <message>
        <source>The output file could not be created (%1)</source>
        <translation>No s&apos;ha pogut crear el fitxer de sortida (%1)</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Title of the index table&apos;s column of times, upper case, at most 8 characters.</extracomment>
        <translation>HORA</translation>
    </message>
    <message>
        <source>DATE</source>
        <extracomment>Title of the index table&apos;s column of dates, upper case, at most 10 characters.</extracomment>
        <translation>DATA</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <extracomment>Title of the index table&apos;s column of audio modes, upper case, at most 5 characters.</extracomment>
        <translation>ÀUDIO</translation>
    </message>
    <message>
        <source>UNITS</source>
        <extracomment>Title of the index table&apos;s last column, the units of the levels, upper case.</extracomment>
        <translation>UNITATS</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>Title of the index table&apos;s column of logger numbers (0 to 54), upper case, at most 4 characters.</extracomment>
        <translation>NÚM.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened</source>
        <translation>No s&apos;ha pogut obrir el fitxer %1</translation>
    </message>
    <message>
        <source>The logger number of %1 is not an integer</source>
        <extracomment>The logger number is the one in the file&apos;s header, which names the print file.</extracomment>
        <translation>El número de registre de %1 no és un enter</translation>
    </message>
    <message>
        <source>The print file could not be made from %1 (%2)</source>
        <extracomment>%1 is the .log file, %2 the result code, a number in every language.</extracomment>
        <translation>No s&apos;ha pogut crear el fitxer d&apos;impressió a partir de %1 (%2)</translation>
    </message>
    <message>
        <source>The PDF %1 could not be written</source>
        <translation>No s&apos;ha pogut escriure el PDF %1</translation>
    </message>
    <message>
        <source>The limits file %1 does not exist</source>
        <translation>El fitxer de límits %1 no existeix</translation>
    </message>
    <message>
        <source>the firmware file %1 does not exist</source>
        <translation>el fitxer de firmware %1 no existeix</translation>
    </message>
    <message>
        <source>%1 is not a firmware file: its extension is no model&apos;s</source>
        <extracomment>The file&apos;s extension (&quot;.k1l&quot;) tells the model a firmware is for; this one names none.</extracomment>
        <translation>%1 no és un fitxer de firmware: la seva extensió no correspon a cap model</translation>
    </message>
    <message>
        <source>%1 is not a firmware file the meter takes</source>
        <translation>%1 no és un fitxer de firmware que l&apos;equip accepti</translation>
    </message>
    <message>
        <source>the firmware file %1 cannot be read</source>
        <translation>no es pot llegir el fitxer de firmware %1</translation>
    </message>
    <message>
        <source>Would upgrade the meter on COM%1 (%2 baud) to %3: erase its channel plans and its program, send %4 lines of %5 and restart it.</source>
        <extracomment>%1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware&apos;s version, %4 how many lines are sent, %5 the file.</extracomment>
        <translation>S&apos;actualitzaria l&apos;equip del COM%1 (%2 bauds) a %3: s&apos;esborrarien els plans de canals i el programa, s&apos;enviarien %4 línies de %5 i es reiniciaria.</translation>
    </message>
    <message>
        <source>Would upgrade the meter on COM%1 (%2 baud) to %3: erase its program, send %4 lines of %5 and restart it.</source>
        <extracomment>%1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware&apos;s version, %4 how many lines are sent, %5 the file.</extracomment>
        <translation>S&apos;actualitzaria l&apos;equip del COM%1 (%2 bauds) a %3: s&apos;esborraria el programa, s&apos;enviarien %4 línies de %5 i es reiniciaria.</translation>
    </message>
    <message>
        <source>Nothing sent; add --yes to upgrade.</source>
        <translation>No s&apos;ha enviat res; afegiu --yes per actualitzar.</translation>
    </message>
    <message>
        <source>every COM number the search tries: device, adapter and state</source>
        <translation>cada número COM que prova la cerca: dispositiu, adaptador i estat</translation>
    </message>
    <message>
        <source>find the port the meter answers on and its model</source>
        <translation>cercar el port on respon l&apos;equip i el seu model</translation>
    </message>
    <message>
        <source>model and state of the meter on a port</source>
        <translation>model i estat de l&apos;equip d&apos;un port</translation>
    </message>
    <message>
        <source>how many channel plans the meter holds</source>
        <translation>quants plans de canals conté l&apos;equip</translation>
    </message>
    <message>
        <source>turn a group of the library into the meter&apos;s flash commands</source>
        <translation>convertir un grup de la biblioteca en les ordres flash de l&apos;equip</translation>
    </message>
    <message>
        <source>upgrade the meter&apos;s firmware from a file (only with --yes)</source>
        <translation>actualitzar el firmware de l&apos;equip des d&apos;un fitxer (només amb --yes)</translation>
    </message>
    <message>
        <source>send a group to the meter, erasing its dataloggers; --port, --baud, --model M</source>
        <translation>enviar un grup a l&apos;equip, esborrant-ne els registres; --port, --baud, --model M</translation>
    </message>
    <message>
        <source>read the meter&apos;s channel plans into the working folder; --port, --baud, --model M</source>
        <translation>llegir els plans de canals de l&apos;equip a la carpeta de treball; --port, --baud, --model M</translation>
    </message>
    <message>
        <source>the datalogger index, one logger or all into temp/; --port, --baud</source>
        <translation>l&apos;índex de registres, un registre o tots a temp/; --port, --baud</translation>
    </message>
    <message>
        <source>print a .log file to a PDF as &quot;Print&quot; does (print file in temp/); --model, --font-size</source>
        <extracomment>&quot;Print&quot; is the viewer&apos;s button of that name.</extracomment>
        <translation>imprimir un fitxer .log en un PDF com fa «Imprimeix» (fitxer d&apos;impressió a temp/); --model, --font-size</translation>
    </message>
    <message>
        <source>measurement report PDF with verdicts; --title, --company, --technician, --site, --limits</source>
        <translation>informe de mesures en PDF amb resultats; --title, --company, --technician, --site, --limits</translation>
    </message>
    <message>
        <source>Drives a KAVIRO-12 / KAVIRO-6 meter from the base directory: its st.stg and its
ports/ folder (ports/COM3 -&gt; /dev/ttyUSB0) apply as they do for the program. The
base is DIR when given; else the per-user data folder (%1)
for an installed copy; else the current directory. Unless given, the port is
st.stg&apos;s (COM1 without one) and the rate 19200. Messages come in the locale&apos;s
language (LANG, LC_MESSAGES) or the one --lang names; files are the same in all.</source>
        <extracomment>The option names, folder and file names (st.stg, ports/, ports/COM3, /dev/ttyUSB0), DIR and the variables stay as they are; %1 is the per-user data folder. Lines of at most about 90 characters, for a terminal.</extracomment>
        <translation>Controla un equip KAVIRO-12 / KAVIRO-6 des del directori base: el seu st.stg i la seva
carpeta ports/ (ports/COM3 -&gt; /dev/ttyUSB0) s&apos;apliquen com al programa. La base és DIR
si es dona; si no, la carpeta de dades de l&apos;usuari (%1) per a
una còpia instal·lada; si no, el directori actual. Si no es donen, el port és el de
st.stg (COM1 si no en té) i la velocitat 19200. Els missatges surten en la llengua de la
configuració regional (LANG, LC_MESSAGES) o en la que indica --lang; els fitxers són
iguals en totes.</translation>
    </message>
    <message>
        <source>commands:</source>
        <extracomment>The title of the list of commands in the help.</extracomment>
        <translation>ordres:</translation>
    </message>
    <message>
        <source>Exit status 0 when the result is a success, 1 otherwise.</source>
        <translation>Estat de sortida 0 si el resultat és correcte, 1 altrament.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see --help)</source>
        <translation>ordre desconeguda &apos;%1&apos; (vegeu --help)</translation>
    </message>
    <message>
        <source>%1 exists already: add --yes to replace it.</source>
        <extracomment>%1 is a file; &quot;--yes&quot; is the option and stays as it is.</extracomment>
        <translation>%1 ja existeix: afegiu --yes per substituir-lo.</translation>
    </message>
    <message>
        <source>Channel plan %1: %2 channels</source>
        <extracomment>%1 is the plan&apos;s file, %2 how many channels it holds.</extracomment>
        <translation>Pla de canals %1: %2 canals</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <extracomment>How many channels a band table has, as &quot;49 channels&quot;.</extracomment>
        <translation>%1 canals</translation>
    </message>
    <message>
        <source>no band table &apos;%1&apos; (see plan tables)</source>
        <extracomment>%1 is what was given; &quot;plan tables&quot; is the command and stays as it is.</extracomment>
        <translation>no hi ha cap taula de bandes &apos;%1&apos; (vegeu plan tables)</translation>
    </message>
    <message>
        <source>%1 has no channel &apos;%2&apos;: its channels run from %3 to %4</source>
        <extracomment>%1 is a channel as given, %2 the table&apos;s id, %3 its first and last channels.</extracomment>
        <translation>%1 no té el canal &apos;%2&apos;: els seus canals van de %3 a %4</translation>
    </message>
    <message>
        <source>--from comes after --to in the table</source>
        <translation>--from va després de --to a la taula</translation>
    </message>
    <message>
        <source>--name takes up to five letters or digits, not &apos;%1&apos;</source>
        <translation>--name admet fins a cinc lletres o dígits, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1 is the file that could not be read.</extracomment>
        <translation>no es pot llegir %1</translation>
    </message>
    <message>
        <source>Nothing written: add --yes to import the %1 valid channels.</source>
        <extracomment>Some rows of a channel list are bad; &quot;--yes&quot; is the option and stays as it is.</extracomment>
        <translation>No s&apos;ha escrit res: afegiu --yes per importar els %1 canals vàlids.</translation>
    </message>
    <message>
        <source>Channel list %1: %2 channels</source>
        <extracomment>%1 is the list&apos;s file, %2 how many channels it holds.</extracomment>
        <translation>Llista de canals %1: %2 canals</translation>
    </message>
    <message>
        <source>the band tables a channel plan can be made from, with their ids</source>
        <translation>les taules de bandes amb què es pot fer un pla de canals, amb els seus ids</translation>
    </message>
    <message>
        <source>a channel plan from a band table (OUT.ch6); --digital, --name and the digital settings</source>
        <translation>un pla de canals a partir d&apos;una taula de bandes (OUT.ch6); --digital, --name i els ajustos digitals</translation>
    </message>
    <message>
        <source>a channel plan from a channel list (CSV); --name, --yes</source>
        <translation>un pla de canals a partir d&apos;una llista de canals (CSV); --name, --yes</translation>
    </message>
    <message>
        <source>a channel plan&apos;s channels as a channel list (CSV)</source>
        <translation>els canals d&apos;un pla com a llista de canals (CSV)</translation>
    </message>
    <message>
        <source>(URL: sqlite:PATH or postgresql://user@host[:port]/db)</source>
        <extracomment>The two forms of URL stay as they are.</extracomment>
        <translation>(URL: sqlite:PATH o postgresql://user@host[:port]/db)</translation>
    </message>
    <message>
        <source>The Measurements window offers to keep it aside and start a new catalogue.</source>
        <extracomment>&quot;Measurements&quot; is the window of the Datalogger menu.</extracomment>
        <translation>La finestra Mesures ofereix apartar-lo i començar un catàleg nou.</translation>
    </message>
    <message>
        <source>skipped %1: it cannot be read</source>
        <extracomment>%1 is a file; the line lists a file the import passed over.</extracomment>
        <translation>omès %1: no es pot llegir</translation>
    </message>
    <message>
        <source>added %1: %2</source>
        <extracomment>%1 is the new entry&apos;s number, %2 the file.</extracomment>
        <translation>afegit %1: %2</translation>
    </message>
    <message>
        <source>already in the catalogue as %1: %2</source>
        <extracomment>%1 is the entry that already holds these bytes, %2 the file.</extracomment>
        <translation>ja al catàleg com a %1: %2</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <extracomment>%1 is a file, %2 why it is not a logger.</extracomment>
        <translation>omès %1: %2</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped</source>
        <extracomment>The import&apos;s last line.</extracomment>
        <translation>%1 afegits, %2 ja al catàleg, %3 omesos</translation>
    </message>
    <message>
        <source>%1 takes a date as 2024-03-14 or 14/03/2024, not &apos;%2&apos;</source>
        <extracomment>%1 is an option, %2 what followed it.</extracomment>
        <translation>%1 admet una data com 2024-03-14 o 14/03/2024, no «%2»</translation>
    </message>
    <message>
        <source>--model takes 40..45 or a model&apos;s name, not &apos;%1&apos;</source>
        <translation>--model admet 40..45 o el nom d&apos;un model, no «%1»</translation>
    </message>
    <message>
        <source>  (not yet on the server)</source>
        <translation>  (encara no al servidor)</translation>
    </message>
    <message>
        <source>an entry is named by its number, not &apos;%1&apos;</source>
        <extracomment>%1 is what was typed where an entry&apos;s number was expected.</extracomment>
        <translation>una entrada s&apos;indica pel seu número, no «%1»</translation>
    </message>
    <message>
        <source>The catalogue holds no entry %1</source>
        <translation>El catàleg no té l&apos;entrada %1</translation>
    </message>
    <message>
        <source>--threshold takes a number of dB</source>
        <translation>--threshold admet un nombre de dB</translation>
    </message>
    <message>
        <source>* changed by more than %1 dB</source>
        <extracomment>%1 is the threshold in dB; &quot;*&quot; marks the rows in the table above.</extracomment>
        <translation>* ha canviat més de %1 dB</translation>
    </message>
    <message>
        <source>only in %1: %2</source>
        <translation>només a %1: %2</translation>
    </message>
    <message>
        <source>push copies this computer&apos;s catalogue to another: name the team&apos;s with --catalogue postgresql://user@host/db</source>
        <translation>push copia el catàleg d&apos;aquest ordinador a un altre: indiqueu el de l&apos;equip amb --catalogue postgresql://user@host/db</translation>
    </message>
    <message>
        <source>%1 copied, %2 already there: %3</source>
        <extracomment>%1 entries copied to the catalogue %3, %2 that were there already.</extracomment>
        <translation>%1 copiats, %2 ja hi eren: %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No es pot crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 exists with other contents: not overwritten</source>
        <translation>%1 ja existeix amb un altre contingut: no se sobreescriu</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>No s&apos;ha pogut escriure %1</translation>
    </message>
    <message>
        <source>put .log files and folders of them into the measurement catalogue</source>
        <translation>afegir fitxers .log i carpetes d&apos;aquests al catàleg de mesures</translation>
    </message>
    <message>
        <source>search the catalogue (--site, --from, --to, --model, --plan, --text, --json), show or compare entries</source>
        <translation>cercar al catàleg (--site, --from, --to, --model, --plan, --text, --json), mostrar o comparar entrades</translation>
    </message>
    <message>
        <source>copy this computer&apos;s catalogue to the team&apos;s server; entries back as .log files (--dir) or a report (--pdf)</source>
        <translation>copiar el catàleg d&apos;aquest ordinador al servidor de l&apos;equip; entrades com a fitxers .log (--dir) o un informe (--pdf)</translation>
    </message>
    <message>
        <source>--catalogue needs a URL</source>
        <translation>--catalogue necessita un URL</translation>
    </message>
    <message>
        <source>the report is a PDF: give the file to write with --pdf OUT.pdf</source>
        <extracomment>&quot;--pdf&quot; is an option and stays as it is.</extracomment>
        <translation>l&apos;informe és un PDF: indiqueu el fitxer que s&apos;escriurà amb --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>%1 is a folder, not a firmware file: name one of its files, as %1/280.k1lt</source>
        <extracomment>%1 is a folder the user gave where a firmware file was expected.</extracomment>
        <translation>%1 és una carpeta, no un fitxer de firmware: indiqueu un dels seus fitxers, com ara %1/280.k1lt</translation>
    </message>
    <message>
        <source>kaviro-cli was built without printing (Qt Gui was not found)</source>
        <translation>kaviro-cli es va compilar sense impressió (no es va trobar Qt Gui)</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>Compare Measurements</source>
        <extracomment>The window that compares two measurements.</extracomment>
        <translation>Compara mesures</translation>
    </message>
    <message>
        <source>Before: %1
After: %2</source>
        <translation>Abans: %1
Després: %2</translation>
    </message>
    <message>
        <source>Mark changes over</source>
        <extracomment>Before the threshold above which a change is marked.</extracomment>
        <translation>Marca els canvis de més de</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>T&amp;anca</translation>
    </message>
    <message>
        <source>Channels changed by more than %1 dB: %2</source>
        <extracomment>%1 the threshold in dB, %2 how many channels changed more.</extracomment>
        <translation>Canals que han canviat més de %1 dB: %2</translation>
    </message>
    <message>
        <source>New since before: %1</source>
        <translation>Nous des de l&apos;anterior: %1</translation>
    </message>
    <message>
        <source>Gone since before: %1</source>
        <translation>Desapareguts des de l&apos;anterior: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>CSV, semicolon-separated</source>
        <translation>CSV, separat per punt i coma</translation>
    </message>
    <message>
        <source>CSV, comma-separated</source>
        <translation>CSV, separat per comes</translation>
    </message>
</context>
<context>
    <name>DataloggerViewer</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimeix</translation>
    </message>
    <message>
        <source>Print this logger</source>
        <translation>Imprimeix aquest registre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>&amp;Exporta en CSV</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>&amp;Mida de la lletra</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Previsualitza la impressió</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>&amp;Configura la impressora</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>I&amp;nforme…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Audio Frequency</source>
        <translation>Freqüència d&apos;àudio</translation>
    </message>
    <message>
        <source>Audio Carrier</source>
        <translation>Portadora d&apos;àudio</translation>
    </message>
    <message>
        <source>Channel Plan</source>
        <translation>Pla de canals</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unitats</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The logger&apos;s level threshold.</extracomment>
        <translation>Llindar</translation>
    </message>
    <message>
        <source>Logger</source>
        <extracomment>The logger&apos;s number.</extracomment>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicació</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no és un valor enter vàlid</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporta en CSV</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>S&apos;ha exportat %1</translation>
    </message>
    <message>
        <source>The location has changed. Save it before the report?</source>
        <translation>La ubicació ha canviat. La voleu desar abans de l&apos;informe?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>S&apos;ha desat %1</translation>
    </message>
    <message>
        <source>The location has changed. Save it?</source>
        <translation>La ubicació ha canviat. La voleu desar?</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Fitxers de dades</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Beside the Print button: %1 is the name of the file written.</extracomment>
        <translation>S&apos;ha desat com a %1</translation>
    </message>
    <message>
        <source>Datalogger: %1</source>
        <extracomment>The viewer&apos;s title: %1 is the file&apos;s name.</extracomment>
        <translation>Registre: %1</translation>
    </message>
</context>
<context>
    <name>FailureDetail</name>
    <message>
        <source>No byte at all came back on %1 at %2 baud, nor at %3.</source>
        <extracomment>Under a link failure: %1 the port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 rates in baud.</extracomment>
        <translation>No ha arribat cap byte per %1 a %2 bauds, ni a %3.</translation>
    </message>
    <message>
        <source>Check that the meter is switched on and its cable plugged in, then try again.</source>
        <translation>Comproveu que l&apos;equip està engegat i el cable connectat, i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The meter on %1 answers at %2 baud only, not at %3.</source>
        <extracomment>Under a link failure: %1 the port, %2 the rate the meter answers at, %3 the rate used.</extracomment>
        <translation>L&apos;equip de %1 només respon a %2 bauds, no a %3.</translation>
    </message>
    <message>
        <source>Choose %1 baud in General Settings, or press Model to search the meter again.</source>
        <extracomment>%1 is a rate in baud.</extracomment>
        <translation>Trieu %1 bauds a Configuració general, o premeu Model per tornar a cercar l&apos;equip.</translation>
    </message>
    <message>
        <source>Bytes came back on %1 at %2 or %3 baud, but no answer of a meter.</source>
        <extracomment>Under a link failure: %1 the port, %2 and %3 rates in baud.</extracomment>
        <translation>Han arribat bytes per %1 a %2 o %3 bauds, però cap resposta d&apos;un equip.</translation>
    </message>
    <message>
        <source>Check that the meter, and no other device, is on this port; press Model to search it.</source>
        <translation>Comproveu que en aquest port hi ha l&apos;equip i no un altre dispositiu; premeu Model per cercar-lo.</translation>
    </message>
    <message>
        <source>%1 is gone: the adapter was unplugged.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>%1 ha desaparegut: s&apos;ha desconnectat l&apos;adaptador.</translation>
    </message>
    <message>
        <source>Plug the adapter in again and press Model to find the meter.</source>
        <translation>Torneu a connectar l&apos;adaptador i premeu Model per trobar l&apos;equip.</translation>
    </message>
    <message>
        <source>%1 is no port of this system.</source>
        <extracomment>Under a link failure: %1 the port (&quot;COM3&quot;).</extracomment>
        <translation>%1 no és cap port d&apos;aquest sistema.</translation>
    </message>
    <message>
        <source>Plug the adapter in and press Model to find the meter.</source>
        <translation>Connecteu l&apos;adaptador i premeu Model per trobar l&apos;equip.</translation>
    </message>
    <message>
        <source>Another program holds %1.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>Un altre programa té obert %1.</translation>
    </message>
    <message>
        <source>Close the other program that uses the port, then try again.</source>
        <translation>Tanqueu l&apos;altre programa que fa servir el port i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>This user may not open %1.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>Aquest usuari no pot obrir %1.</translation>
    </message>
    <message>
        <source>Add your user to the dialout group and log in again.</source>
        <extracomment>&quot;dialout&quot; is the name of a system group and stays as it is.</extracomment>
        <translation>Afegiu el vostre usuari al grup dialout i torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Ask the administrator for access to the port.</source>
        <translation>Demaneu a l&apos;administrador accés al port.</translation>
    </message>
    <message>
        <source>The meter on %1 answers again now: the link was lost for a while.</source>
        <extracomment>Under a link failure: %1 the port.</extracomment>
        <translation>L&apos;equip de %1 torna a respondre: la connexió es va perdre una estona.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Nothing in the meter was changed.</source>
        <translation>No s&apos;ha canviat res a l&apos;equip.</translation>
    </message>
    <message>
        <source>The meter&apos;s channel plans were partly written.</source>
        <translation>Els plans de canals de l&apos;equip han quedat escrits en part.</translation>
    </message>
    <message>
        <source>Send the group again once the meter answers.</source>
        <translation>Torneu a enviar el grup quan l&apos;equip respongui.</translation>
    </message>
    <message>
        <source>The meter&apos;s program was erased; the meter waits in its loader.</source>
        <translation>El programa de l&apos;equip s&apos;ha esborrat; l&apos;equip espera en el seu carregador.</translation>
    </message>
    <message>
        <source>Once the meter answers, run the upgrade again from UpGrade Firmware: it finishes from the loader.</source>
        <translation>Quan l&apos;equip respongui, torneu a actualitzar-lo des d&apos;Actualitza el firmware: l&apos;actualització es completa des del carregador.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Checking Device Version</source>
        <translation>Comprovant la versió de l&apos;equip</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicació</translation>
    </message>
    <message>
        <source>Status : Ready</source>
        <translation>Estat: a punt</translation>
    </message>
    <message>
        <source>Status : Sending Firmware</source>
        <translation>Estat: enviant el firmware</translation>
    </message>
    <message>
        <source>The meter did not come back running a program: press Upgrade again to send it once more.</source>
        <translation>L&apos;equip no ha tornat executant un programa: premeu Actualitza un altre cop per tornar-lo a enviar.</translation>
    </message>
    <message>
        <source>The %1 runs its new program, version %2.</source>
        <extracomment>After an upgrade: %1 the model (&quot;KAVIRO-12 LT&quot;), %2 the version it reports (&quot;2.80&quot;).</extracomment>
        <translation>El %1 executa el seu programa nou, versió %2.</translation>
    </message>
    <message>
        <source>Status : Finishing an interrupted upgrade</source>
        <translation>Estat: completant una actualització interrompuda</translation>
    </message>
    <message>
        <source>The meter was waiting in its loader, as an interrupted upgrade leaves it; the upgrade is now finished.</source>
        <translation>L&apos;equip esperava en el seu carregador, com el deixa una actualització interrompuda; l&apos;actualització ja és completa.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Configuració general</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>La carpeta %1 no existeix. Voleu crear-la?</translation>
    </message>
    <message>
        <source>Selection Folder</source>
        <translation>Selecció de carpeta</translation>
    </message>
</context>
<context>
    <name>GroupTransfer</name>
    <message>
        <source>Status : Ready</source>
        <extracomment>The group editor&apos;s status line: &quot;Status : &quot; leads every state it shows.</extracomment>
        <translation>Estat: a punt</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicació</translation>
    </message>
    <message>
        <source>Checking Device Version</source>
        <translation>S&apos;està comprovant la versió de l&apos;equip</translation>
    </message>
    <message>
        <source>Status : Saving Channel Plan File </source>
        <translation>Estat: s&apos;està desant el fitxer del pla de canals </translation>
    </message>
    <message>
        <source>Status : Transforming Format File .</source>
        <extracomment>The group is being turned into the meter&apos;s command file.</extracomment>
        <translation>Estat: s&apos;està convertint el format del fitxer .</translation>
    </message>
    <message>
        <source>Status : Begin Data Transmit</source>
        <translation>Estat: inici de la transmissió de dades</translation>
    </message>
    <message>
        <source>Status : End Data Transmit</source>
        <translation>Estat: fi de la transmissió de dades</translation>
    </message>
    <message>
        <source>Status : Receiving Channel Plan</source>
        <translation>Estat: s&apos;està rebent el pla de canals</translation>
    </message>
    <message>
        <source>Status : Receiving Channel Plan %1</source>
        <extracomment>%1 is the plan&apos;s file name, as &quot;c21.ch6&quot;.</extracomment>
        <translation>Estat: s&apos;està rebent el pla de canals %1</translation>
    </message>
    <message>
        <source>Status : Adding Channel Plan %1</source>
        <extracomment>%1 is the plan&apos;s file name, as &quot;c21.ch6&quot;.</extracomment>
        <translation>Estat: s&apos;està afegint el pla de canals %1</translation>
    </message>
</context>
<context>
    <name>Identification</name>
    <message>
        <source>%1: answered at %2 or %3, but not as a known meter</source>
        <extracomment>A line of the search&apos;s report: %1 is a port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 the rates in baud it was tried at.</extracomment>
        <translation>%1: ha respost a %2 o %3, però no com un equip conegut</translation>
    </message>
    <message>
        <source>%1: opened but silent at %2 and %3</source>
        <extracomment>A line of the search&apos;s report: %1 is a port (&quot;COM3 (/dev/ttyUSB0)&quot;), %2 and %3 the rates in baud it was tried at.</extracomment>
        <translation>%1: obert però sense resposta a %2 i %3</translation>
    </message>
    <message>
        <source>No device: %1</source>
        <extracomment>The last line of the search&apos;s report: the ports with no device, &quot;COM5-COM9, COM12&quot;.</extracomment>
        <translation>Sense dispositiu: %1</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>The model label before a model is known.</extracomment>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <extracomment>The model label: %1 is the model&apos;s name, &quot;KAVIRO-12 LT&quot;.</extracomment>
        <translation>Model: %1</translation>
    </message>
</context>
<context>
    <name>InteractiveSearch</name>
    <message>
        <source>Model: NOT RECOGNIZED</source>
        <extracomment>The main window&apos;s model label after a search that found no meter it knows.</extracomment>
        <translation>Model: NO RECONEGUT</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <extracomment>The main window&apos;s model label while the ports are searched.</extracomment>
        <translation>Cercant...</translation>
    </message>
    <message>
        <source>The program keeps %1 at %2 baud, where the meter answered last: the next job looks for it there.</source>
        <extracomment>Under the search&apos;s report: %1 a port (&quot;COM3&quot;), %2 a rate in baud.</extracomment>
        <translation>El programa conserva %1 a %2 bauds, on l&apos;equip va respondre per última vegada: la propera tasca el cerca allà.</translation>
    </message>
    <message>
        <source>No meter answered. Check that:</source>
        <translation>Cap mesurador no ha respost. Comproveu que:</translation>
    </message>
    <message>
        <source>• the meter is switched on and shows its main screen;</source>
        <translation>• el mesurador és engegat i mostra la pantalla principal;</translation>
    </message>
    <message>
        <source>• the cable is plugged in at both ends (a USB adapter is among the ports);</source>
        <translation>• el cable és connectat pels dos extrems (un adaptador USB apareix entre els ports);</translation>
    </message>
    <message>
        <source>• its port opens: the details list every port tried and what happened;</source>
        <translation>• el seu port s&apos;obre: els detalls mostren cada port provat i què hi ha passat;</translation>
    </message>
    <message>
        <source>• your user is in the dialout group, which may open serial ports (then log in again).</source>
        <translation>• el vostre usuari és al grup dialout, que pot obrir ports sèrie (i torneu a iniciar la sessió).</translation>
    </message>
</context>
<context>
    <name>JobSteps</name>
    <message>
        <source>Uploading loader</source>
        <translation>Enviant el carregador</translation>
    </message>
    <message>
        <source>Writing firmware</source>
        <translation>Escrivint el firmware</translation>
    </message>
    <message>
        <source>Writing channel plans</source>
        <translation>Escrivint els plans de canals</translation>
    </message>
    <message>
        <source>Erasing sector %1 of %2</source>
        <extracomment>A step of the upgrade: &quot;Erasing sector 2 of 6&quot;.</extracomment>
        <translation>Esborrant el sector %1 de %2</translation>
    </message>
    <message>
        <source>Erasing Sector : %1</source>
        <extracomment>%1 is the meter&apos;s sector number.</extracomment>
        <translation>Esborrant sector: %1</translation>
    </message>
    <message>
        <source>Erased Sector : %1</source>
        <translation>Sector esborrat: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fitxer: %1</translation>
    </message>
    <message>
        <source>Waiting for the meter</source>
        <translation>Esperant l&apos;equip</translation>
    </message>
    <message>
        <source>Waiting for the loader to start</source>
        <translation>Esperant que s&apos;iniciï el carregador</translation>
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
        <translation>Nivells</translation>
    </message>
    <message>
        <source>Levels (%1)</source>
        <translation>Nivells (%1)</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Legend: the level of an analogue channel.</extracomment>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Ch.Pwr</source>
        <extracomment>Legend: the channel power of a digital channel, as the viewer&apos;s column title.</extracomment>
        <translation>Ch.Pwr</translation>
    </message>
    <message>
        <source>Under</source>
        <extracomment>Legend: a value below the meter&apos;s range.</extracomment>
        <translation>Per sota</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>Legend: a value above the meter&apos;s range.</extracomment>
        <translation>Per sobre</translation>
    </message>
    <message>
        <source>No measured channels</source>
        <translation>Cap canal mesurat</translation>
    </message>
    <message>
        <source>Meter threshold</source>
        <extracomment>Legend: the level threshold set in the meter for the logger, which is no limit of a report.</extracomment>
        <translation>Llindar del mesurador</translation>
    </message>
</context>
<context>
    <name>LoaderJob</name>
    <message>
        <source>Sending Loader File...</source>
        <extracomment>The transfer window&apos;s caption.</extracomment>
        <translation>Enviant el fitxer del carregador...</translation>
    </message>
    <message>
        <source>Begin Data Transmit</source>
        <translation>Inici de la transmissió de dades</translation>
    </message>
</context>
<context>
    <name>LoggerFile</name>
    <message>
        <source>Name</source>
        <extracomment>Column title of a logger viewer: the channel&apos;s name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s frequency.</extracomment>
        <translation>Freq.</translation>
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
        <translation>Annex</translation>
    </message>
    <message>
        <source>S.R.</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): symbol rate of a digital channel.</extracomment>
        <translation>V.S.</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column title of a logger viewer (48 pixels wide): the channel&apos;s level.</extracomment>
        <translation>Nivell</translation>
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
        <translation>Nombre de canals</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Anomena i desa</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <extracomment>The File menu item of the smaller family&apos;s viewer.</extracomment>
        <translation>&amp;Anomena i desa</translation>
    </message>
    <message>
        <source>Channel  Number</source>
        <extracomment>Label of a logger viewer: how many channels the logger&apos;s channel plan has.</extracomment>
        <translation>Nombre de canals</translation>
    </message>
    <message>
        <source>Loggers</source>
        <extracomment>The caption of the smaller family&apos;s logger viewer before a file is shown.</extracomment>
        <translation>Registres</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Anomena i desa...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <extracomment>The File menu item of the larger family&apos;s viewer.</extracomment>
        <translation>&amp;Anomena i desa...</translation>
    </message>
</context>
<context>
    <name>LoggerJobs</name>
    <message>
        <source>Receiving Datalogger Index...</source>
        <translation>S&apos;està rebent l&apos;índex de registres...</translation>
    </message>
    <message>
        <source>Receiving All Datalogger</source>
        <translation>S&apos;estan rebent tots els registres</translation>
    </message>
    <message>
        <source>Checking Datalogger %1</source>
        <extracomment>%1 is a logger slot number of the meter.</extracomment>
        <translation>S&apos;està comprovant el registre %1</translation>
    </message>
    <message>
        <source>Receiving Datalogger: %1</source>
        <extracomment>The transfer window&apos;s caption: %1 is the logger&apos;s slot number.</extracomment>
        <translation>S&apos;està rebent el registre: %1</translation>
    </message>
    <message>
        <source>Receiving in File: %1</source>
        <extracomment>%1 is the file&apos;s path, shortened.</extracomment>
        <translation>S&apos;està rebent al fitxer: %1</translation>
    </message>
    <message>
        <source>Receiving in File: %1 Datalogger %2</source>
        <extracomment>%1 the file (its path shortened), %2 the logger&apos;s slot number.</extracomment>
        <translation>S&apos;està rebent al fitxer: %1, registre %2</translation>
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
        <translation>màx. %1</translation>
    </message>
    <message>
        <source>%1 not measured</source>
        <extracomment>Why a channel is not judged: %1 is the measurement (&quot;C/N&quot;, &quot;Level&quot;).</extracomment>
        <translation>%1 sense mesurar</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 il·legible</translation>
    </message>
    <message>
        <source>no limits</source>
        <extracomment>Why a channel is not judged.</extracomment>
        <translation>sense límits</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>A channel&apos;s verdict in the report.</extracomment>
        <translation>Correcte</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A channel&apos;s verdict in the report.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not judged</source>
        <extracomment>A channel&apos;s verdict in the report: no limit could be applied.</extracomment>
        <translation>Sense avaluar</translation>
    </message>
    <message>
        <source>The limits file %1 could not be written</source>
        <translation>No s&apos;ha pogut escriure el fitxer de límits %1</translation>
    </message>
    <message>
        <source>The limits file %1 could not be read</source>
        <translation>No s&apos;ha pogut llegir el fitxer de límits %1</translation>
    </message>
    <message>
        <source>The limits file %1: %2 is not a number (&quot;%3&quot;)</source>
        <extracomment>%1 the file, %2 the key in it (not translated), %3 its value.</extracomment>
        <translation>Fitxer de límits %1: %2 no és un nombre («%3»)</translation>
    </message>
    <message>
        <source>%1 %2 to %3 dBµV</source>
        <extracomment>A limit line of the report: %1 what (&quot;Analogue level&quot;), %2 to %3 the range.</extracomment>
        <translation>%1 de %2 a %3 dBµV</translation>
    </message>
    <message>
        <source>%1 at least %2 dBµV</source>
        <translation>%1 com a mínim %2 dBµV</translation>
    </message>
    <message>
        <source>%1 at most %2 dBµV</source>
        <translation>%1 com a màxim %2 dBµV</translation>
    </message>
    <message>
        <source>%1 at least %2 dB</source>
        <translation>%1 com a mínim %2 dB</translation>
    </message>
    <message>
        <source>Analogue level</source>
        <translation>Nivell analògic</translation>
    </message>
    <message>
        <source>Analogue C/N</source>
        <extracomment>Carrier-to-noise ratio of the analogue channels.</extracomment>
        <translation>C/N analògica</translation>
    </message>
    <message>
        <source>Analogue V/A</source>
        <extracomment>Vision-to-audio carrier ratio of the analogue channels.</extracomment>
        <translation>V/A analògica</translation>
    </message>
    <message>
        <source>Digital channel power</source>
        <translation>Potència de canal digital</translation>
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
        <translation>Nivell</translation>
    </message>
    <message>
        <source>units unknown</source>
        <extracomment>Why a channel is not judged: the logger names no units it knows.</extracomment>
        <translation>unitats desconegudes</translation>
    </message>
    <message>
        <source>The logger file %1 could not be read</source>
        <translation>No s&apos;ha pogut llegir el fitxer de registre %1</translation>
    </message>
    <message>
        <source>The logger file %1 is of an unknown device (%2)</source>
        <translation>El fitxer de registre %1 és d&apos;un equip desconegut (%2)</translation>
    </message>
    <message>
        <source>The logger file %1 holds all loggers in one file; a report needs one file per logger</source>
        <translation>El fitxer de registre %1 conté tots els registres en un sol fitxer; un informe necessita un fitxer per registre</translation>
    </message>
    <message>
        <source>The logger file %1 could not be read: it holds no measurements</source>
        <translation>No s&apos;ha pogut llegir el fitxer de registre %1: no conté mesures</translation>
    </message>
    <message>
        <source>The logger file %1 is not of the same family of meters as %2</source>
        <translation>El fitxer de registre %1 no és de la mateixa família de mesuradors que %2</translation>
    </message>
    <message>
        <source>not measured</source>
        <extracomment>Why a channel is not judged: the logger holds no level for it.</extracomment>
        <translation>sense mesurar</translation>
    </message>
</context>
<context>
    <name>MeasurementsWindow</name>
    <message>
        <source>Not yet on the server</source>
        <translation>Encara no al servidor</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>Column of the Measurements window: the building or place measured.</extracomment>
        <translation>Instal·lació</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicació</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>Column of the Measurements window: the channel plan of the logger.</extracomment>
        <translation>Pla</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canals</translation>
    </message>
    <message>
        <source>Measurements</source>
        <extracomment>The window of the Datalogger menu that lists the measurement catalogue.</extracomment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Search site, customer, location, notes, channel</source>
        <translation>Cerca instal·lació, client, ubicació, notes, canal</translation>
    </message>
    <message>
        <source>any date</source>
        <extracomment>A date filter that is off.</extracomment>
        <translation>qualsevol data</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Before the first date of the date range.</extracomment>
        <translation>Des de</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Before the last date of the date range.</extracomment>
        <translation>Fins a</translation>
    </message>
    <message>
        <source>All models</source>
        <extracomment>The model filter&apos;s choice that shows every model.</extracomment>
        <translation>Tots els models</translation>
    </message>
    <message>
        <source>Customer</source>
        <extracomment>The entry&apos;s customer, editable.</extracomment>
        <translation>Client</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Save &amp;Details</source>
        <translation>Desa les &amp;dades</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Co&amp;mpare Two</source>
        <translation>Co&amp;mpara&apos;n dues</translation>
    </message>
    <message>
        <source>&amp;Trend of a Channel</source>
        <translation>&amp;Tendència d&apos;un canal</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>I&amp;nforme...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporta &amp;CSV...</translation>
    </message>
    <message>
        <source>Export .&amp;log Files...</source>
        <translation>Exporta fitxers .&amp;log...</translation>
    </message>
    <message>
        <source>&amp;Import File...</source>
        <translation>&amp;Importa un fitxer...</translation>
    </message>
    <message>
        <source>Import a Logger File</source>
        <translation>Importa un fitxer de registre</translation>
    </message>
    <message>
        <source>Data Files (*.log)|*.log</source>
        <translation>Fitxers de dades (*.log)|*.log</translation>
    </message>
    <message>
        <source>Import &amp;Folder...</source>
        <translation>Importa una ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>Import the Loggers of a Folder</source>
        <translation>Importa els registres d&apos;una carpeta</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>T&amp;anca</translation>
    </message>
    <message>
        <source>%1

Start a new, empty catalogue? The damaged file is kept beside it under a dated name.</source>
        <extracomment>%1 is what is wrong with the catalogue&apos;s file.</extracomment>
        <translation>%1

Voleu començar un catàleg nou i buit? El fitxer malmès es desa al costat amb un nom datat.</translation>
    </message>
    <message>
        <source>The file %1 could not be renamed.</source>
        <translation>No s&apos;ha pogut canviar el nom del fitxer %1.</translation>
    </message>
    <message>
        <source>The damaged catalogue is kept as %1.</source>
        <extracomment>%1 is the damaged file&apos;s new name.</extracomment>
        <translation>El catàleg malmès es desa com a %1.</translation>
    </message>
    <message>
        <source>All plans</source>
        <extracomment>The plan filter&apos;s choice that shows every channel plan.</extracomment>
        <translation>Tots els plans</translation>
    </message>
    <message>
        <source>Measurements in %1: %2</source>
        <extracomment>%1 the catalogue, %2 how many measurements are shown.</extracomment>
        <translation>Mesures a %1: %2</translation>
    </message>
    <message>
        <source>Details saved.</source>
        <translation>Dades desades.</translation>
    </message>
    <message>
        <source>%1: it cannot be read</source>
        <translation>%1: no es pot llegir</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped.</source>
        <extracomment>After an import: %1 added, %2 already there, %3 not loggers.</extracomment>
        <translation>%1 afegits, %2 ja al catàleg, %3 omesos.</translation>
    </message>
    <message>
        <source>These files are not loggers:</source>
        <translation>Aquests fitxers no són registres:</translation>
    </message>
    <message>
        <source>Select two measurements to compare, or one with an earlier visit of its site.</source>
        <translation>Seleccioneu dues mesures per comparar, o una amb una visita anterior a la seva instal·lació.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporta a CSV</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No s&apos;ha pogut escriure %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportat a %1</translation>
    </message>
    <message>
        <source>Export the .log Files to</source>
        <translation>Exporta els fitxers .log a</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <extracomment>%1 files written, %2 the folder.</extracomment>
        <translation>%1 fitxers escrits a %2</translation>
    </message>
    <message>
        <source>These files were already there, or could not be written, and were left as they were:</source>
        <translation>Aquests fitxers ja hi eren o no s&apos;han pogut escriure, i s&apos;han deixat com eren:</translation>
    </message>
    <message>
        <source>Save the Report</source>
        <translation>Desa l&apos;informe</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fitxers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Add to each logger the change since the previous visit of its site?</source>
        <translation>Voleu afegir a cada registre el canvi des de la visita anterior a la seva instal·lació?</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Informe escrit a %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Another instance of this software is currently running on this machine</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Ja s&apos;està executant una altra instància d&apos;aquest programa en aquest equip</translation>
    </message>
    <message>
        <source>Detected equipment without principal program. Select the model manually</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>S&apos;ha detectat un equip sense programa principal. Seleccioneu el model manualment</translation>
    </message>
    <message>
        <source>Not recognized equipment</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Equip no reconegut</translation>
    </message>
    <message>
        <source>Incorrect selection of equipment</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Selecció d&apos;equip incorrecta</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>El fitxer ja existeix</translation>
    </message>
    <message>
        <source>Error : No ChannelPlan Library</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no hi ha biblioteca de plans de canals</translation>
    </message>
    <message>
        <source>Error:Incorrect Offset</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: desplaçament incorrecte</translation>
    </message>
    <message>
        <source>Incorrect Format File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Format de fitxer incorrecte</translation>
    </message>
    <message>
        <source>Your Model Can&apos;t Receive Frequency Greater Than 50.00 MHz</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>El vostre model no pot rebre freqüències superiors a 50.00 MHz</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error de comunicació</translation>
    </message>
    <message>
        <source>Audio Mode Not Valid</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Mode d&apos;àudio no vàlid</translation>
    </message>
    <message>
        <source>Your Model Can&apos;t Receive Symbol Rate Greater Than 7000</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>El vostre model no pot rebre velocitats de símbol superiors a 7000</translation>
    </message>
    <message>
        <source>Unable to Insert New Channel</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>No es pot inserir un canal nou</translation>
    </message>
    <message>
        <source>Multilogger file type not supported. Only for external printing.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Tipus de fitxer multiregistre no admès. Només per a impressió externa.</translation>
    </message>
    <message>
        <source>Error : No Upgrade Files</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no hi ha fitxers d&apos;actualització</translation>
    </message>
    <message>
        <source>User  Break</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Interromput per l&apos;usuari</translation>
    </message>
    <message>
        <source>Too much Windows</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Massa finestres</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved When Programing Channel Plan</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no s&apos;ha desat l&apos;estat de l&apos;equip en programar el pla de canals</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved When Upgrading Program</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no s&apos;ha desat l&apos;estat de l&apos;equip en actualitzar el programa</translation>
    </message>
    <message>
        <source>Error : Unable To Save File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no es pot desar el fitxer</translation>
    </message>
    <message>
        <source>Error : Device State Not Saved</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no s&apos;ha desat l&apos;estat de l&apos;equip</translation>
    </message>
    <message>
        <source>End Update Process</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Fi del procés d&apos;actualització</translation>
    </message>
    <message>
        <source>No Channel</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Cap canal</translation>
    </message>
    <message>
        <source>Error : Unable To Open Comunication</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no es pot obrir la comunicació</translation>
    </message>
    <message>
        <source>Error : Unable To Open File</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no es pot obrir el fitxer</translation>
    </message>
    <message>
        <source>Not Free Port</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Port no lliure</translation>
    </message>
    <message>
        <source>Add Option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Afegir opció.</translation>
    </message>
    <message>
        <source>DownGrade Software and Add Option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Baixar versió del programari i afegir opció.</translation>
    </message>
    <message>
        <source>DownGrade Software and Up option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Baixar versió del programari i pujar opció.</translation>
    </message>
    <message>
        <source>Up Software and Down option.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Pujar versió del programari i baixar opció.</translation>
    </message>
    <message>
        <source>Same State.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Mateix estat.</translation>
    </message>
    <message>
        <source>Option Lost.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Opció perduda.</translation>
    </message>
    <message>
        <source>DownGrade Software.</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Baixar versió del programari.</translation>
    </message>
    <message>
        <source>Error : Incorrect Attenuator</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: atenuador incorrecte</translation>
    </message>
    <message>
        <source>Error : Incorrect Modulation</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: modulació incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Annex</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: annex incorrecte</translation>
    </message>
    <message>
        <source>Error : Incorrect Symbol Rate</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: velocitat de símbol incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect BandWidth</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: amplada de banda incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Frequency</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: freqüència incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Channel Name</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: nom de canal incorrecte</translation>
    </message>
    <message>
        <source>Error : Incorrect Digital Option</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: opció digital incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Actived Option</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: opció activada incorrecta</translation>
    </message>
    <message>
        <source>Error : Incorrect Channel Plan Name </source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: nom de pla de canals incorrecte</translation>
    </message>
    <message>
        <source>Error : Incorrect Audio Frequency</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: freqüència d&apos;àudio incorrecta</translation>
    </message>
    <message>
        <source>Error : File Name Not Found</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: no es troba el nom de fitxer</translation>
    </message>
    <message>
        <source>Error : Limit 10 Channel Plans</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: límit de 10 plans de canals</translation>
    </message>
    <message>
        <source>Error : No Channel Plan</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>Error: cap pla de canals</translation>
    </message>
    <message>
        <source>Loadtwl.hex not found</source>
        <extracomment>A result code&apos;s message; the code follows it in parentheses, as &quot;Not Free Port (-87)&quot;.</extracomment>
        <translation>No es troba Loadtwl.hex</translation>
    </message>
    <message>
        <source>Status : Failed (%1)</source>
        <extracomment>A status line after a failure whose code has no message: %1 is the code.</extracomment>
        <translation>Estat: error (%1)</translation>
    </message>
    <message>
        <source>Status : %1</source>
        <extracomment>A status line after a failure: %1 is its message with the code, &quot;Communication Error (-96)&quot;.</extracomment>
        <translation>Estat: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Message</source>
        <extracomment>The caption of a result code&apos;s message box.</extracomment>
        <translation>Missatge</translation>
    </message>
    <message>
        <source>Looked for %1 in %2</source>
        <extracomment>Under the message of a file that could not be opened: %1 the file, %2 its folder.</extracomment>
        <translation>S&apos;ha cercat %1 a %2</translation>
    </message>
    <message>
        <source>%1 is open in another program, or read-only: close it there (a spreadsheet, an editor), then save again.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file.</extracomment>
        <translation>%1 és obert en un altre programa o és només de lectura: tanqueu-lo allà (un full de càlcul, un editor) i torneu a desar.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 is missing or refuses it.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file, %2 its folder.</extracomment>
        <translation>No es pot escriure %1: la carpeta %2 no existeix o no ho permet.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <extracomment>Under the message of a file that could not be written: %1 the file.</extracomment>
        <translation>No s&apos;ha pogut escriure %1.</translation>
    </message>
</context>
<context>
    <name>PlanGridModel</name>
    <message>
        <source>Name</source>
        <extracomment>Column title: the channel&apos;s name.</extracomment>
        <translation>Nom</translation>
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
        <translation>Estat</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Column title: DIGITAL or ANALOG.</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>S.R.</source>
        <extracomment>Column title: the symbol rate, kbaud.</extracomment>
        <translation>S.R.</translation>
    </message>
    <message>
        <source>Annex</source>
        <extracomment>Column title: the cable standard&apos;s annex (DVB, B, C).</extracomment>
        <translation>Annex</translation>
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
        <translation>lliure</translation>
    </message>
    <message>
        <source>busy (another program holds it)</source>
        <translation>ocupat (un altre programa el té obert)</translation>
    </message>
    <message>
        <source>no permission</source>
        <extracomment>The state of a serial port: the user may not open it.</extracomment>
        <translation>sense permís</translation>
    </message>
    <message>
        <source>missing (the device is gone)</source>
        <translation>absent (el dispositiu ha desaparegut)</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>The state of a port number: no device stands behind it.</extracomment>
        <translation>sense dispositiu</translation>
    </message>
    <message>
        <source>add your user to the dialout group and log in again</source>
        <extracomment>&quot;dialout&quot; is the name of a system group and stays as it is.</extracomment>
        <translation>afegiu el vostre usuari al grup dialout i torneu a iniciar la sessió</translation>
    </message>
    <message>
        <source>ask the administrator for access to the port</source>
        <translation>demaneu accés al port a l&apos;administrador</translation>
    </message>
    <message>
        <source>close the program that uses it</source>
        <translation>tanqueu el programa que l&apos;utilitza</translation>
    </message>
    <message>
        <source>plug the adapter in again or correct the ports folder</source>
        <extracomment>&quot;ports&quot; is the name of a folder of the base directory.</extracomment>
        <translation>torneu a connectar l&apos;adaptador o corregiu la carpeta ports</translation>
    </message>
    <message>
        <source>plug the adapter in again, or see its port number in Device Manager</source>
        <translation>torneu a connectar l&apos;adaptador, o mireu-ne el número de port a l&apos;Administrador de dispositius</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <extracomment>The caption of the question asked when no printer is available.</extracomment>
        <translation>Impressió</translation>
    </message>
    <message>
        <source>No printer is available

Open Print Setup to choose a printer or printing to a PDF file?</source>
        <extracomment>&quot;Print Setup&quot; is the command&apos;s name on the window&apos;s button or menu.</extracomment>
        <translation>No hi ha cap impressora disponible

Voleu obrir Configura la impressora per triar una impressora o imprimir en un fitxer PDF?</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <extracomment>%1 is a PDF file a print would go into.</extracomment>
        <translation>%1 ja existeix. Voleu reemplaçar-lo?</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1

Start a new, empty catalogue? The damaged file is kept beside it under a dated name.</source>
        <extracomment>%1 says what is wrong with the catalogue&apos;s file.</extracomment>
        <translation>%1

Voleu començar un catàleg nou i buit? El fitxer malmès es desa al costat amb un nom datat.</translation>
    </message>
</context>
<context>
    <name>ProgramApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Excepció desconeguda</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--base-dir needs a folder</source>
        <translation>--base-dir necessita una carpeta</translation>
    </message>
    <message>
        <source>--lang needs en, es or ca</source>
        <translation>--lang necessita en, es o ca</translation>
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
        <translation>El programa de PC dels mesuradors de nivell de senyal KAVIRO-12 i KAVIRO-6. Desa st.stg,
ports/, els fitxers del carregador i les seves carpetes de treball al directori base:
DIR si s&apos;indica; si no, la carpeta de dades de l&apos;usuari (%1)
en una còpia instal·lada; si no, el directori actual. --lang en|es|ca tria l&apos;idioma
d&apos;aquesta execució.
</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Before the syntax of the program, as &quot;usage: kaviro-remote [--base-dir DIR]&quot;.</extracomment>
        <translation>ús:</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>The time a transfer still needs: %1 is seconds.</extracomment>
        <translation>queden uns %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>%1 is minutes.</extracomment>
        <translation>queden uns %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <extracomment>%1 is minutes, %2 seconds.</extracomment>
        <translation>queden uns %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>ReceivePlanJob</name>
    <message>
        <source>Receiving Channel Plan...</source>
        <translation>S&apos;està rebent el pla de canals...</translation>
    </message>
    <message>
        <source>Receiving in File: %1</source>
        <extracomment>%1 is the file the plan is written into, its path shortened.</extracomment>
        <translation>S&apos;està rebent al fitxer: %1</translation>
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
        <translation>Registres per a l&apos;informe</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Fitxers de dades</translation>
    </message>
    <message>
        <source>Title Page</source>
        <extracomment>The report&apos;s first page, where these fields go.</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <extracomment>The report&apos;s title.</extracomment>
        <translation>&amp;Títol</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>Tec&amp;hnician</source>
        <translation>Tè&amp;cnic</translation>
    </message>
    <message>
        <source>&amp;Site</source>
        <extracomment>Where the measurements were taken: the building or installation.</extracomment>
        <translation>&amp;Instal·lació</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Loggers</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>The &amp;marked loggers, received from the meter (%1)</source>
        <extracomment>%1 is how many loggers are marked for printing in the index.</extracomment>
        <translation>Els registres &amp;marcats, rebuts de l&apos;equip (%1)</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <extracomment>Followed by the names of the .log files chosen.</extracomment>
        <translation>&amp;Fitxers:</translation>
    </message>
    <message>
        <source>none chosen</source>
        <extracomment>No file has been chosen yet.</extracomment>
        <translation>cap de triat</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>T&amp;ria...</translation>
    </message>
    <message>
        <source>Limits in Use</source>
        <extracomment>The pass/fail limits the report judges the channels by.</extracomment>
        <translation>Límits en ús</translation>
    </message>
    <message>
        <source>&amp;Edit Limits...</source>
        <translation>Edita els &amp;límits...</translation>
    </message>
    <message>
        <source>&amp;Write Report...</source>
        <translation>Escriu l&apos;inf&amp;orme...</translation>
    </message>
    <message>
        <source>No limits set: no channel is judged.</source>
        <translation>No hi ha límits definits: no s&apos;avalua cap canal.</translation>
    </message>
    <message>
        <source>No program opens the limits file %1; edit it with any text editor.</source>
        <translation>Cap programa no obre el fitxer de límits %1; editeu-lo amb qualsevol editor de text.</translation>
    </message>
    <message>
        <source>Write Report</source>
        <translation>Escriu l&apos;informe</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fitxers PDF</translation>
    </message>
    <message>
        <source>The report %1 was written.</source>
        <translation>S&apos;ha escrit l&apos;informe %1.</translation>
    </message>
    <message>
        <source>Set of &amp;limits:</source>
        <extracomment>Before the list of named sets of limits (&quot;outlet&quot;, &quot;headend&quot;).</extracomment>
        <translation>Conjunt de &amp;límits:</translation>
    </message>
    <message>
        <source>Sa&amp;ve as Set...</source>
        <translation>&amp;Desa com a conjunt...</translation>
    </message>
    <message>
        <source>Keep these limits as a named set, such as “outlet”</source>
        <translation>Desa aquests límits com un conjunt amb nom, com ara «presa»</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporta...</translation>
    </message>
    <message>
        <source>Write these limits to a file to give to others</source>
        <translation>Escriu aquests límits en un fitxer per donar-lo a altres</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Take the limits of a file</source>
        <translation>Pren els límits d&apos;un fitxer</translation>
    </message>
    <message>
        <source>Analogue</source>
        <extracomment>Columns of the limits table: the kind of channel.</extracomment>
        <translation>Analògic</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Level / Ch.Pwr min (dBµV)</source>
        <extracomment>Rows of the limits table; levels and channel power in dBµV.</extracomment>
        <translation>Nivell / Pot. canal mín. (dBµV)</translation>
    </message>
    <message>
        <source>Level / Ch.Pwr max (dBµV)</source>
        <translation>Nivell / Pot. canal màx. (dBµV)</translation>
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
        <translation>Un límit no és un nombre: corregiu-lo o buideu-ne la cel·la.</translation>
    </message>
    <message>
        <source>The limits file %1 could not be written</source>
        <translation>No s&apos;ha pogut escriure el fitxer de límits %1</translation>
    </message>
    <message>
        <source>(current limits)</source>
        <extracomment>The first entry of the list of named sets: the limits as they are now.</extracomment>
        <translation>(límits actuals)</translation>
    </message>
    <message>
        <source>The limits file %1 could not be read</source>
        <translation>No s&apos;ha pogut llegir el fitxer de límits %1</translation>
    </message>
    <message>
        <source>Save the Limits as a Named Set</source>
        <extracomment>The file name chosen is the set&apos;s name.</extracomment>
        <translation>Desa els límits com un conjunt amb nom</translation>
    </message>
    <message>
        <source>Limits Files</source>
        <translation>Fitxers de límits</translation>
    </message>
    <message>
        <source>Export the Limits</source>
        <translation>Exporta els límits</translation>
    </message>
    <message>
        <source>Import Limits</source>
        <translation>Importa límits</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>page %1 of %2</source>
        <extracomment>The report&apos;s page footer.</extracomment>
        <translation>pàgina %1 de %2</translation>
    </message>
    <message>
        <source>Logger %1</source>
        <translation>Registre %1</translation>
    </message>
    <message>
        <source>Logger %1: %2</source>
        <translation>Registre %1: %2</translation>
    </message>
    <message>
        <source>Measurement report</source>
        <translation>Informe de mesures</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tècnic</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Instal·lació</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Loggers</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límits</translation>
    </message>
    <message>
        <source>No limits set: no channel is judged.</source>
        <translation>No hi ha límits definits: no s&apos;avalua cap canal.</translation>
    </message>
    <message>
        <source>Levels are compared in each logger&apos;s units (dBmV = dBµV − 60, dBm = dBµV − 108.75 on 75 Ω). A value beyond the meter&apos;s range (“&lt;”, “&gt;”) is judged by its bound; a field the logger does not measure leaves its channel not judged.</source>
        <translation>Els nivells es comparen en les unitats de cada registre (dBmV = dBµV − 60, dBm = dBµV − 108.75 sobre 75 Ω). Un valor fora del rang del mesurador («&lt;», «&gt;») s&apos;avalua pel seu límit; un camp que el registre no mesura deixa el seu canal sense avaluar.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Equip</translation>
    </message>
    <message>
        <source>Logger number</source>
        <translation>Número de registre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicació</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i hora</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unitats</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Pla de canals</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 canals)</translation>
    </message>
    <message>
        <source>Audio carrier</source>
        <translation>Portadora d&apos;àudio</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>Column title of the report: why a channel got its verdict.</extracomment>
        <translation>Motiu</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resum</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurats</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Amb error</translation>
    </message>
    <message>
        <source>Not judged</source>
        <extracomment>Column title: channels no limit could be applied to.</extracomment>
        <translation>Sense avaluar</translation>
    </message>
    <message>
        <source>Worst margin</source>
        <extracomment>Column title: the smallest distance of a measurement from its limit.</extracomment>
        <translation>Pitjor marge</translation>
    </message>
    <message>
        <source> (logger %1, %2)</source>
        <extracomment>After the worst margin of the summary&apos;s total row: %1 logger number, %2 channel.</extracomment>
        <translation> (registre %1, %2)</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>The summary&apos;s total row, over all loggers.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The report %1 could not be written</source>
        <translation>No s&apos;ha pogut escriure l&apos;informe %1</translation>
    </message>
    <message>
        <source>Change since the previous visit of this site</source>
        <translation>Canvi des de la visita anterior a aquesta instal·lació</translation>
    </message>
    <message>
        <source>No earlier visit of this site is known.</source>
        <translation>No es coneix cap visita anterior a aquesta instal·lació.</translation>
    </message>
    <message>
        <source>Compared with %1.</source>
        <extracomment>%1 is the earlier visit: its date and time.</extracomment>
        <translation>Comparat amb %1.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>No ha canviat res.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>Column title: which measured field of the channel changed.</extracomment>
        <translation>Camp</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Abans</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Canvi</translation>
    </message>
    <message>
        <source>at least %1 dB short</source>
        <extracomment>The margin of a value beyond the meter&apos;s range (&quot;&lt;50&quot; against 60): %1 in dB.</extracomment>
        <translation>com a mínim %1 dB per sota</translation>
    </message>
    <message>
        <source>at least %1 dB</source>
        <extracomment>The margin of a value beyond the meter&apos;s range that meets its limit: %1 in dB.</extracomment>
        <translation>com a mínim %1 dB</translation>
    </message>
    <message>
        <source>Analogue min %1</source>
        <extracomment>A limit line in the report&apos;s chart: %1 the value in the logger&apos;s units.</extracomment>
        <translation>Analògic mín. %1</translation>
    </message>
    <message>
        <source>Analogue max %1</source>
        <translation>Analògic màx. %1</translation>
    </message>
    <message>
        <source>Digital min %1</source>
        <translation>Digital mín. %1</translation>
    </message>
    <message>
        <source>Digital max %1</source>
        <translation>Digital màx. %1</translation>
    </message>
    <message>
        <source>Overall verdict: PASS</source>
        <extracomment>The report&apos;s overall verdict on its first page.</extracomment>
        <translation>Veredicte global: CORRECTE</translation>
    </message>
    <message>
        <source>Overall verdict: FAIL</source>
        <translation>Veredicte global: ERROR</translation>
    </message>
    <message>
        <source>Overall verdict: NOT JUDGED</source>
        <translation>Veredicte global: SENSE AVALUAR</translation>
    </message>
    <message>
        <source>%1 channels passed, %2 failed, %3 not judged, in %4 loggers</source>
        <extracomment>The counts under the overall verdict.</extracomment>
        <translation>%1 canals correctes, %2 amb error, %3 sense avaluar, en %4 registres</translation>
    </message>
    <message>
        <source>Loggers that failed</source>
        <translation>Registres amb error</translation>
    </message>
    <message>
        <source>Meter threshold</source>
        <extracomment>The level threshold set in the meter for the logger, which is no limit of the report.</extracomment>
        <translation>Llindar del mesurador</translation>
    </message>
</context>
<context>
    <name>SendGroupJobs</name>
    <message>
        <source>Sending Channel Plan Group...</source>
        <translation>S&apos;està enviant el grup de plans de canals...</translation>
    </message>
    <message>
        <source>Begin Data Transmit</source>
        <extracomment>The meter&apos;s loader is being sent, before the plans.</extracomment>
        <translation>Inici de la transmissió de dades</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>S&apos;està esperant que l&apos;equip es reiniciï</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the command file being sent, its path shortened.</extracomment>
        <translation>Fitxer: %1</translation>
    </message>
</context>
<context>
    <name>TAboutKV440</name>
    <message>
        <source>About KAVIRO 6-12 LT</source>
        <translation>Quant a KAVIRO 6-12 LT</translation>
    </message>
    <message>
        <source>Version  %1</source>
        <translation>Versió  %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>Close the box</source>
        <translation>Tanca la finestra</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; it comes with no warranty.</source>
        <extracomment>&quot;GNU GPL&quot; is the name of the licence and stays as it is.</extracomment>
        <translation>Programari lliure sota la GNU GPL, versió 3 o posterior; es distribueix sense cap garantia.</translation>
    </message>
</context>
<context>
    <name>TBuscarDeNou</name>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicació</translation>
    </message>
    <message>
        <source>A communication error has been produced. Do you want to restart connection? </source>
        <translation>S&apos;ha produït un error de comunicació. Voleu reiniciar la connexió? </translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Search the ports for the meter again</source>
        <translation>Torna a cercar l&apos;equip als ports</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rebutja</translation>
    </message>
    <message>
        <source>Leave it: the message follows</source>
        <extracomment>Declining the new search: the message about the error is shown next.</extracomment>
        <translation>Deixa-ho: a continuació es mostra el missatge</translation>
    </message>
</context>
<context>
    <name>TChannelPlan</name>
    <message>
        <source>Channel Plan</source>
        <translation>Pla de canals</translation>
    </message>
    <message>
        <source>Channel Plan Name</source>
        <translation>Nom del pla</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Mode d&apos;àudio</translation>
    </message>
    <message>
        <source>Audio Frequency (MHz)</source>
        <translation>Freqüència d&apos;àudio (MHz)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>Inserts a channel into the plan.</extracomment>
        <translation>&amp;Insereix</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes a channel of the plan.</extracomment>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Desa &amp;com a</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <extracomment>%1 is the key that saves, as &quot;Ctrl+S&quot;.</extracomment>
        <translation>Desa (%1)</translation>
    </message>
    <message>
        <source>Insert a channel after the current one</source>
        <translation>Insereix un canal després de l&apos;actual</translation>
    </message>
    <message>
        <source>Delete the current channel</source>
        <translation>Suprimeix el canal actual</translation>
    </message>
    <message>
        <source>Save the plan under another name</source>
        <translation>Desa el pla amb un altre nom</translation>
    </message>
    <message>
        <source>Save a Channel Plan</source>
        <translation>Desa un pla de canals</translation>
    </message>
    <message>
        <source>New from &amp;Band Table...</source>
        <translation>Nou des de &amp;taula de bandes...</translation>
    </message>
    <message>
        <source>I&amp;mport Channel List...</source>
        <translation>I&amp;mporta una llista de canals...</translation>
    </message>
    <message>
        <source>E&amp;xport Channel List...</source>
        <translation>E&amp;xporta la llista de canals...</translation>
    </message>
    <message>
        <source>A new plan of channels from the published band tables</source>
        <translation>Un pla nou amb canals de les taules de bandes publicades</translation>
    </message>
    <message>
        <source>A new plan of the channels of a list (CSV)</source>
        <translation>Un pla nou amb els canals d&apos;una llista (CSV)</translation>
    </message>
    <message>
        <source>Write the plan&apos;s channels as a list (CSV)</source>
        <translation>Escriu els canals del pla com a llista (CSV)</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Replace it by the new plan?</source>
        <extracomment>The plan in the editor was changed; a new plan would take its place.</extracomment>
        <translation>El pla té canvis sense desar. Voleu substituir-lo pel pla nou?</translation>
    </message>
    <message>
        <source>Import a Channel List</source>
        <translation>Importa una llista de canals</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <extracomment>The file filter of channel lists; &quot;(*.csv)&quot; stays as it is.</extracomment>
        <translation>Llistes de canals (*.csv)</translation>
    </message>
    <message>
        <source>Export a Channel List</source>
        <translation>Exporta una llista de canals</translation>
    </message>
    <message>
        <source>Channel Plan: %1</source>
        <extracomment>The channel plan editor&apos;s title: %1 is the file&apos;s name.</extracomment>
        <translation>Pla de canals: %1</translation>
    </message>
    <message>
        <source>The channel plan has changed. Save it?</source>
        <extracomment>Closing a plan that was changed: save it first? Asked as the viewer asks.</extracomment>
        <translation>El pla de canals ha canviat. El voleu desar?</translation>
    </message>
</context>
<context>
    <name>TChannelPlanAlert</name>
    <message>
        <source>Channel Plan Warning</source>
        <translation>Avís de pla de canals</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>AVÍS !!!</translation>
    </message>
    <message>
        <source>Changing Channel Plan in your unit will</source>
        <extracomment>The warning&apos;s first line of three: &quot;...will / erase all... / Unit will restart...&quot;.</extracomment>
        <translation>Canviar el pla de canals del vostre equip</translation>
    </message>
    <message>
        <source>erase all contents stored in Datalogger.</source>
        <extracomment>The warning&apos;s second line of three.</extracomment>
        <translation>esborrarà tot el contingut desat als registres.</translation>
    </message>
    <message>
        <source>Unit will restart at initial Configuration</source>
        <extracomment>The warning&apos;s third line of three.</extracomment>
        <translation>L&apos;equip es reiniciarà amb la configuració inicial</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>Send the plans, erasing the meter&apos;s dataloggers</source>
        <translation>Envia els plans i esborra els registres de l&apos;equip</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Send nothing</source>
        <translation>No enviïs res</translation>
    </message>
</context>
<context>
    <name>TFileFolders</name>
    <message>
        <source>Where Are My Files?</source>
        <translation>On són els meus fitxers?</translation>
    </message>
    <message>
        <source>Base folder: settings, received loggers, print files</source>
        <extracomment>The folder of the settings, the received loggers and the print files.</extracomment>
        <translation>Carpeta base: configuració, registres rebuts, fitxers d&apos;impressió</translation>
    </message>
    <message>
        <source>Channel plan library</source>
        <translation>Biblioteca de plans de canals</translation>
    </message>
    <message>
        <source>Temporary folder: working copies</source>
        <extracomment>The folder of the group editor&apos;s working copies.</extracomment>
        <translation>Carpeta temporal: còpies de treball</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>Carpeta del firmware</translation>
    </message>
    <message>
        <source>&amp;Open %1</source>
        <translation>&amp;Obre %1</translation>
    </message>
    <message>
        <source>No file manager opened the folder. It is:
%1</source>
        <translation>Cap gestor de fitxers no ha obert la carpeta. És a:
%1</translation>
    </message>
</context>
<context>
    <name>TFontSize</name>
    <message>
        <source>Font Size</source>
        <extracomment>The point size of the printouts.</extracomment>
        <translation>Mida de la lletra</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
    <message>
        <source>Take this size for printing</source>
        <translation>Fes servir aquesta mida per imprimir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no és un valor enter vàlid</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <extracomment>The printed text&apos;s size, in points, beside its box.</extracomment>
        <translation>&amp;Mida (punts):</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Keep the size as it was</source>
        <translation>Mantén la mida com era</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Channel Plan Group</source>
        <translation>Grup de plans de canals</translation>
    </message>
    <message>
        <source>Datalogger</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>UpGrade</source>
        <extracomment>The tool button that opens the firmware upgrade.</extracomment>
        <translation>Actualització</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>General &amp;Settings</source>
        <translation>&amp;Configuració general</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;ChannelPlan</source>
        <extracomment>The menu of the channel plans.</extracomment>
        <translation>Pla de &amp;canals</translation>
    </message>
    <message>
        <source>&amp;Datalogger</source>
        <translation>&amp;Registres</translation>
    </message>
    <message>
        <source>&amp;Open Logger File</source>
        <translation>&amp;Obre un fitxer de registre</translation>
    </message>
    <message>
        <source>&amp;Receive Logger</source>
        <translation>&amp;Rep un registre</translation>
    </message>
    <message>
        <source>&amp;UpGrade</source>
        <extracomment>The menu of the firmware upgrade.</extracomment>
        <translation>Act&amp;ualització</translation>
    </message>
    <message>
        <source>&amp;Add Upgrade File</source>
        <translation>&amp;Afegeix un fitxer d&apos;actualització</translation>
    </message>
    <message>
        <source>UpGrade &amp;Firmware</source>
        <translation>Actualitza el &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;Channel Plan</source>
        <translation>Pla de &amp;canals</translation>
    </message>
    <message>
        <source>Datalogger &amp;File</source>
        <translation>&amp;Fitxer de registre</translation>
    </message>
    <message>
        <source>Datalogger &amp;Index</source>
        <translation>Í&amp;ndex de registres</translation>
    </message>
    <message>
        <source>&amp;UpGrade Device</source>
        <translation>Act&amp;ualitza l&apos;equip</translation>
    </message>
    <message>
        <source>No port found yet: the Model button searches for the meter</source>
        <translation>Encara no s&apos;ha trobat cap port: el botó Model cerca l&apos;equip</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>The port&apos;s tooltip when no device stands behind its number: &quot;COM3 — no device&quot;.</extracomment>
        <translation>sense dispositiu</translation>
    </message>
    <message>
        <source>Open a Logger File</source>
        <translation>Obre un fitxer de registre</translation>
    </message>
    <message>
        <source>%1 added to the firmware folder</source>
        <translation>%1 afegit a la carpeta de firmware</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <extracomment>The Datalogger menu&apos;s item that opens the catalogue of every logger received.</extracomment>
        <translation>&amp;Mesures</translation>
    </message>
    <message>
        <source>SIGNAL LEVEL METER · PC REMOTE</source>
        <translation>MESURADOR DE SENYAL · PC REMOT</translation>
    </message>
    <message>
        <source>Channel Plan &amp;Group...</source>
        <translation>&amp;Grup de plans de canals...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Guia d&apos;&amp;usuari</translation>
    </message>
    <message>
        <source>&amp;Where Are My Files?</source>
        <translation>&amp;On són els meus fitxers?</translation>
    </message>
</context>
<context>
    <name>TModel</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>Use the model chosen in the list</source>
        <translation>Utilitza el model triat a la llista</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Keep the model as it is</source>
        <translation>Mantén el model actual</translation>
    </message>
</context>
<context>
    <name>TNewFromBandTable</name>
    <message>
        <source>%1 channels: a channel plan holds at most 140. Choose fewer tables or shorter ranges.</source>
        <extracomment>%1 is how many channels the chosen ranges hold; a plan holds at most 140.</extracomment>
        <translation>%1 canals: un pla de canals en té com a màxim 140. Trieu menys taules o intervals més curts.</translation>
    </message>
    <message>
        <source>New from Band Table</source>
        <translation>Nou des de taula de bandes</translation>
    </message>
    <message>
        <source>Tick the tables and choose the first and last channel of each:</source>
        <extracomment>Above the list of band tables.</extracomment>
        <translation>Marqueu les taules i trieu el primer i l&apos;últim canal de cadascuna:</translation>
    </message>
    <message>
        <source>Band Table</source>
        <translation>Taula de bandes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Des de</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Fins a</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canals</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>%1 is the publication a band table comes from.</extracomment>
        <translation>Font: %1</translation>
    </message>
    <message>
        <source>A&amp;nalogue (vision carrier)</source>
        <translation>A&amp;nalògic (portadora de vídeo)</translation>
    </message>
    <message>
        <source>Di&amp;gital (channel centre)</source>
        <translation>Di&amp;gital (centre del canal)</translation>
    </message>
    <message>
        <source>Digital channels</source>
        <translation>Canals digitals</translation>
    </message>
    <message>
        <source>from the table</source>
        <extracomment>Shown in the empty bandwidth box: each table&apos;s own bandwidth is used.</extracomment>
        <translation>el de la taula</translation>
    </message>
    <message>
        <source>&amp;Bandwidth (MHz)</source>
        <translation>Amplada de &amp;banda (MHz)</translation>
    </message>
    <message>
        <source>&amp;Symbol Rate (kBd)</source>
        <translation>Velocitat de &amp;símbol (kBd)</translation>
    </message>
    <message>
        <source>&amp;Modulation</source>
        <translation>&amp;Modulació</translation>
    </message>
    <message>
        <source>Ann&amp;ex</source>
        <translation>Ann&amp;ex</translation>
    </message>
    <message>
        <source>A&amp;ttenuator</source>
        <translation>A&amp;tenuador</translation>
    </message>
    <message>
        <source>&amp;Fill Plan</source>
        <extracomment>Makes the new plan of the chosen channels.</extracomment>
        <translation>&amp;Omple el pla</translation>
    </message>
    <message>
        <source>The new plan: %1 of at most 140 channels</source>
        <extracomment>How many channels the new plan will hold; a plan holds at most 140.</extracomment>
        <translation>El pla nou: %1 de 140 canals com a màxim</translation>
    </message>
</context>
<context>
    <name>TNewPlan</name>
    <message>
        <source>Warning</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>Channel Plan Group</source>
        <translation>Grup de plans de canals</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Reanomena</translation>
    </message>
    <message>
        <source>&amp;Transmit</source>
        <translation>En&amp;via</translation>
    </message>
    <message>
        <source>Re&amp;ceive</source>
        <translation>Re&amp;p</translation>
    </message>
    <message>
        <source>Channel Plan Library</source>
        <translation>Biblioteca de plans de canals</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>The library&apos;s buttons: their accelerators differ from the group&apos;s &quot;&amp;New&quot;, &quot;&amp;Edit&quot;, &quot;&amp;Delete&quot; in the same window.</extracomment>
        <translation>No&amp;u</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Edi&amp;ta</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Supri&amp;meix</translation>
    </message>
    <message>
        <source>Open a group file (.tx6)</source>
        <translation>Obre un fitxer de grup (.tx6)</translation>
    </message>
    <message>
        <source>Save the group as a .tx6 file</source>
        <translation>Desa el grup com a fitxer .tx6</translation>
    </message>
    <message>
        <source>Start an empty group</source>
        <translation>Comença un grup buit</translation>
    </message>
    <message>
        <source>Edit the selected plan of the group</source>
        <translation>Edita el pla seleccionat del grup</translation>
    </message>
    <message>
        <source>Take the selected plan out of the group</source>
        <translation>Treu del grup el pla seleccionat</translation>
    </message>
    <message>
        <source>Rename the selected plan of the group</source>
        <translation>Canvia el nom del pla seleccionat del grup</translation>
    </message>
    <message>
        <source>Send the group&apos;s plans to the meter</source>
        <translation>Envia els plans del grup a l&apos;equip</translation>
    </message>
    <message>
        <source>Replace the group with the meter&apos;s plans</source>
        <translation>Substitueix el grup pels plans de l&apos;equip</translation>
    </message>
    <message>
        <source>Copy the selected library plan into the group</source>
        <translation>Copia al grup el pla seleccionat de la biblioteca</translation>
    </message>
    <message>
        <source>Copy the selected group plan into the library</source>
        <translation>Copia a la biblioteca el pla seleccionat del grup</translation>
    </message>
    <message>
        <source>Make a new plan in the library</source>
        <translation>Crea un pla nou a la biblioteca</translation>
    </message>
    <message>
        <source>Edit the selected library plan</source>
        <translation>Edita el pla seleccionat de la biblioteca</translation>
    </message>
    <message>
        <source>Move the selected library plan to the trash</source>
        <translation>Mou a la paperera el pla seleccionat de la biblioteca</translation>
    </message>
    <message>
        <source>Status : %1 moved to the trash</source>
        <extracomment>%1 is the plan&apos;s file name.</extracomment>
        <translation>Estat: %1 s&apos;ha mogut a la paperera</translation>
    </message>
    <message>
        <source>There is no trash for %1 here. Delete it for good?</source>
        <translation>Aquí no hi ha paperera per a %1. El voleu suprimir definitivament?</translation>
    </message>
    <message>
        <source>Status : %1 could not be deleted</source>
        <translation>Estat: no s&apos;ha pogut suprimir %1</translation>
    </message>
    <message>
        <source>Status : %1 deleted</source>
        <translation>Estat: s&apos;ha suprimit %1</translation>
    </message>
    <message>
        <source>Library already exits.Save Anyway?</source>
        <extracomment>The plan is already in the library: replace it there?</extracomment>
        <translation>El pla ja és a la biblioteca. El voleu desar igualment?</translation>
    </message>
    <message>
        <source>Do you wish to add channel Plan?</source>
        <extracomment>Copy the group&apos;s plan into the library?</extracomment>
        <translation>Voleu afegir el pla de canals?</translation>
    </message>
    <message>
        <source>Save a Channel Plan</source>
        <translation>Desa un pla de canals</translation>
    </message>
    <message>
        <source>Do you want erase channel plan selected?</source>
        <extracomment>&quot;New&quot; of the group: the group&apos;s plans are taken out of it.</extracomment>
        <translation>Voleu suprimir els plans de canals seleccionats?</translation>
    </message>
    <message>
        <source>Open a Channel Plan Group</source>
        <translation>Obre un grup de plans de canals</translation>
    </message>
    <message>
        <source>Save a Channel Plan Group</source>
        <translation>Desa un grup de plans de canals</translation>
    </message>
    <message>
        <source>Channel plans sent</source>
        <translation>S&apos;han enviat els plans de canals</translation>
    </message>
    <message>
        <source>%1 channel plan received into %2</source>
        <extracomment>%1 is the number of plans (1), %2 the working folder.</extracomment>
        <translation>%1 pla de canals rebut a %2</translation>
    </message>
    <message>
        <source>%1 channel plans received into %2</source>
        <extracomment>%1 is the number of plans (not 1), %2 the working folder.</extracomment>
        <translation>%1 plans de canals rebuts a %2</translation>
    </message>
    <message>
        <source>Channel plans received from the meter are not in the library: %1.

Copy them into the library (%2) before closing? Discard drops them.</source>
        <extracomment>Asked when the group editor closes: %1 the plans received from the meter (&quot;c21.ch6, tv2.ch6&quot;), %2 the library folder.</extracomment>
        <translation>Hi ha plans de canals rebuts de l&apos;equip que no són a la biblioteca: %1.

Voleu copiar-los a la biblioteca (%2) abans de tancar? Descarta els elimina.</translation>
    </message>
    <message>
        <source>No channel plans yet. The library is the folder
%1</source>
        <extracomment>Shown in the empty library list: %1 is the library folder.</extracomment>
        <translation>Encara no hi ha plans de canals. La biblioteca és la carpeta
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
        <translation>S&apos;aplica en reiniciar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuració general</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directori</translation>
    </message>
    <message>
        <source>Channel Plan Files</source>
        <translation>Fitxers de plans de canals</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <extracomment>The first of three Change buttons: each needs its own accelerator letter, none of them the one of OK or Cancel.</extracomment>
        <translation>C&amp;anvia</translation>
    </message>
    <message>
        <source>Choose the folder of the channel plan files</source>
        <translation>Tria la carpeta dels fitxers de plans de canals</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Fitxers de firmware</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <extracomment>The second of three Change buttons (see the first).</extracomment>
        <translation>Ca&amp;nvia</translation>
    </message>
    <message>
        <source>Choose the folder of the firmware files</source>
        <translation>Tria la carpeta dels fitxers de firmware</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Fitxers temporals</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <extracomment>The third of three Change buttons (see the first).</extracomment>
        <translation>Can&amp;via</translation>
    </message>
    <message>
        <source>Choose the folder of the temporary files</source>
        <translation>Tria la carpeta dels fitxers temporals</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port de comunicació</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Close without writing the settings file</source>
        <translation>Tanca sense escriure el fitxer de configuració</translation>
    </message>
    <message>
        <source>Measurement Catalogue</source>
        <extracomment>The group of General Settings about the catalogue of received loggers.</extracomment>
        <translation>Catàleg de mesures</translation>
    </message>
    <message>
        <source>&amp;Keep every received logger</source>
        <translation>&amp;Desa tots els registres rebuts</translation>
    </message>
    <message>
        <source>Technician</source>
        <extracomment>The name of the technician the catalogue&apos;s entries are received by.</extracomment>
        <translation>Tècnic</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catàleg</translation>
    </message>
    <message>
        <source>Empty: the file shown. Or sqlite:PATH, or a team&apos;s server as postgresql://user@host[:port]/db</source>
        <extracomment>The two forms stay as they are.</extracomment>
        <translation>Buit: el fitxer indicat. O sqlite:PATH, o el servidor d&apos;un equip com a postgresql://user@host[:port]/db</translation>
    </message>
    <message>
        <source>Keep this port and these folders and write them to the settings file</source>
        <translation>Conservar aquest port i aquestes carpetes i escriure&apos;ls al fitxer de configuració</translation>
    </message>
    <message>
        <source>no device</source>
        <extracomment>A port&apos;s tooltip when no device stands behind its number: &quot;COM3 — no device&quot;.</extracomment>
        <translation>sense dispositiu</translation>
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
        <translation>DATA</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <extracomment>Column title of the index: the audio carrier, FM or AM.</extracomment>
        <translation>ÀUDIO</translation>
    </message>
    <message>
        <source>UNITS</source>
        <extracomment>Column title of the index: the logger&apos;s units, dBuV, dBmV or dBm.</extracomment>
        <translation>UNITATS</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>Column title of the index: the print mark, Y or N, of each logger.</extracomment>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>Datalogger Index</source>
        <translation>Índex de registres</translation>
    </message>
    <message>
        <source>Click Receive Index Button</source>
        <translation>Feu clic al botó Rep l&apos;índex</translation>
    </message>
    <message>
        <source>Receive &amp;Index</source>
        <translation>Rep l&apos;í&amp;ndex</translation>
    </message>
    <message>
        <source>Receive &amp;All</source>
        <translation>Rep-ho &amp;tot</translation>
    </message>
    <message>
        <source>&amp;Single File</source>
        <translation>&amp;Fitxer únic</translation>
    </message>
    <message>
        <source>&amp;Print Loggers</source>
        <translation>&amp;Imprimeix els registres</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>&amp;Configura la impressora</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>&amp;Mida de la lletra</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Info&amp;rme</translation>
    </message>
    <message>
        <source>Read which logger slots of the meter hold a run</source>
        <translation>Llegeix quines posicions de registre de l&apos;equip contenen una gravació</translation>
    </message>
    <message>
        <source>Receive every logger of the meter into files</source>
        <translation>Rep tots els registres de l&apos;equip en fitxers</translation>
    </message>
    <message>
        <source>Receive All writes one file you name</source>
        <translation>Rep-ho tot escriu un sol fitxer amb el nom que trieu</translation>
    </message>
    <message>
        <source>Receive and print the loggers marked Y</source>
        <extracomment>&quot;Y&quot; is the print mark the grid shows.</extracomment>
        <translation>Rep i imprimeix els registres marcats amb S</translation>
    </message>
    <message>
        <source>Choose the printer, or printing to a PDF file</source>
        <translation>Tria la impressora, o imprimir en un fitxer PDF</translation>
    </message>
    <message>
        <source>The size of the printed text</source>
        <translation>La mida del text imprès</translation>
    </message>
    <message>
        <source>Make one PDF report of the marked loggers or of .log files</source>
        <translation>Crea un informe PDF dels registres marcats o de fitxers .log</translation>
    </message>
    <message>
        <source>Status : Ready</source>
        <translation>Estat: a punt</translation>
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
        <translation>S&apos;està rebent el registre %1</translation>
    </message>
    <message>
        <source>Cancel Print Logger</source>
        <translation>S&apos;ha cancel·lat la impressió dels registres</translation>
    </message>
    <message>
        <source>Printing Logger %1</source>
        <translation>S&apos;està imprimint el registre %1</translation>
    </message>
    <message>
        <source>Receive All</source>
        <translation>Rep-ho tot</translation>
    </message>
    <message>
        <source>Data Files</source>
        <extracomment>The logger files&apos; type in the file dialog.</extracomment>
        <translation>Fitxers de dades</translation>
    </message>
    <message>
        <source>Checking Device Version</source>
        <translation>S&apos;està comprovant la versió de l&apos;equip</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicació</translation>
    </message>
    <message>
        <source>Receiving All Logger</source>
        <translation>S&apos;estan rebent tots els registres</translation>
    </message>
    <message>
        <source>Cancel Report</source>
        <translation>S&apos;ha cancel·lat l&apos;informe</translation>
    </message>
    <message>
        <source>Writing Report</source>
        <translation>S&apos;està escrivint l&apos;informe</translation>
    </message>
    <message>
        <source>1 logger written into %1</source>
        <translation>S&apos;ha escrit 1 registre a %1</translation>
    </message>
    <message>
        <source>1 logger written into one file, %1</source>
        <translation>S&apos;ha escrit 1 registre en un sol fitxer, %1</translation>
    </message>
    <message>
        <source>%1 loggers written into %2</source>
        <translation>S&apos;han escrit %1 registres a %2</translation>
    </message>
    <message>
        <source>%1 loggers written into one file, %2</source>
        <translation>S&apos;han escrit %1 registres en un sol fitxer, %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message>
        <source>Logger %1 was received before into %2, with the location &quot;%3&quot; you saved.

Yes receives it again and keeps that location; No opens the file as it is.</source>
        <extracomment>%1 a logger&apos;s number, %2 its file, %3 the location the user saved in it.</extracomment>
        <translation>El registre %1 ja es va rebre a %2, amb la ubicació «%3» que vau desar.

Sí el torna a rebre i en conserva la ubicació; No obre el fitxer tal com és.</translation>
    </message>
    <message>
        <source>No file manager opened the folder. It is:
%1</source>
        <translation>Cap gestor de fitxers no ha obert la carpeta. És a:
%1</translation>
    </message>
</context>
<context>
    <name>TSelectionFolder</name>
    <message>
        <source>Selection Folder</source>
        <translation>Selecció de carpeta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>Take the folder shown</source>
        <translation>Agafa la carpeta mostrada</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Tanca sense triar</translation>
    </message>
</context>
<context>
    <name>TTransmit</name>
    <message>
        <source>Starting…</source>
        <extracomment>The step line until the job begins.</extracomment>
        <translation>Iniciant…</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Atura la transferència</translation>
    </message>
    <message>
        <source>This step cannot be stopped: the meter would be left half programmed. Cancel works again while a file is being sent.</source>
        <translation>Aquest pas no es pot aturar: l&apos;equip quedaria programat a mitges. Cancel·la torna a funcionar mentre s&apos;envia un fitxer.</translation>
    </message>
</context>
<context>
    <name>TUpGradeFiles</name>
    <message>
        <source>Upgrade Files</source>
        <translation>Fitxers d&apos;actualització</translation>
    </message>
    <message>
        <source>Firmware Files:</source>
        <translation>Fitxers de firmware:</translation>
    </message>
    <message>
        <source>&amp;Delete Channels Plan</source>
        <translation>&amp;Suprimeix els plans de canals</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Actualitza</translation>
    </message>
    <message>
        <source>Write the selected version into the meter</source>
        <translation>Escriu la versió seleccionada a l&apos;equip</translation>
    </message>
    <message>
        <source>Erase the meter&apos;s channel plans with the upgrade</source>
        <translation>Esborra els plans de canals de l&apos;equip amb l&apos;actualització</translation>
    </message>
    <message>
        <source>&quot;Delete Channels Plan&quot; is ticked: the upgrade erases every channel plan stored in the meter (%1 now). They cannot be got back unless you received them first.

Upgrade all the same?</source>
        <extracomment>Asked before an upgrade with &quot;Delete Channels Plan&quot; ticked; %1 is how many plans the meter holds now.</extracomment>
        <translation>«Suprimeix els plans de canals» està marcat: l&apos;actualització esborra tots els plans de canals desats a l&apos;equip (ara %1). No es poden recuperar si no els heu rebut abans.

Voleu actualitzar igualment?</translation>
    </message>
    <message>
        <source>&quot;Delete Channels Plan&quot; is ticked: the upgrade erases every channel plan stored in the meter. They cannot be got back unless you received them first.

Upgrade all the same?</source>
        <translation>«Suprimeix els plans de canals» està marcat: l&apos;actualització esborra tots els plans de canals desats a l&apos;equip. No es poden recuperar si no els heu rebut abans.

Voleu actualitzar igualment?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Tanca aquesta finestra</translation>
    </message>
</context>
<context>
    <name>TUserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Guia d&apos;usuari</translation>
    </message>
</context>
<context>
    <name>TWait</name>
    <message>
        <source>Searching COM, please wait...</source>
        <translation>Cercant COM, espereu...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Atura la cerca</translation>
    </message>
    <message>
        <source>Stop the search after the port it is trying (Esc)</source>
        <translation>Atura la cerca després del port que està provant (Esc)</translation>
    </message>
</context>
<context>
    <name>TrendDialog</name>
    <message>
        <source>No visit of this channel.</source>
        <translation>Cap visita d&apos;aquest canal.</translation>
    </message>
    <message>
        <source>Level (dBµV)</source>
        <extracomment>The trend picture&apos;s legend: the level in dBµV.</extracomment>
        <translation>Nivell (dBµV)</translation>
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
        <translation>a traços: límits de l&apos;informe</translation>
    </message>
    <message>
        <source>Trend of a Channel</source>
        <extracomment>The window that shows a channel&apos;s values over the visits of a site.</extracomment>
        <translation>Tendència d&apos;un canal</translation>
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
        <translation>Afegeix un fitxer d&apos;actualització</translation>
    </message>
</context>
<context>
    <name>UpgradeJobs</name>
    <message>
        <source>Upgrade Firmware...</source>
        <extracomment>The transfer window&apos;s caption.</extracomment>
        <translation>Actualitzant el firmware...</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>Esperant que l&apos;equip es reiniciï</translation>
    </message>
    <message>
        <source>Loading Main Program...</source>
        <translation>Carregant el programa principal...</translation>
    </message>
</context>
</TS>
