<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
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
        <source>kaviro-cli was built without printing (KAVIRO_GUI=OFF)</source>
        <translation>kaviro-cli es va compilar sense impressió (KAVIRO_GUI=OFF)</translation>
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
</context>
<context>
    <name>Dades</name>
    <message>
        <source>Channel Plan : %1</source>
        <extracomment>The caption of a plan&apos;s window and transfer: %1 is the file, shortened.</extracomment>
        <translation>Pla de canals: %1</translation>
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
        <source>CSV Files</source>
        <translation>Fitxers CSV</translation>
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
        <translation>Pot. canal</translation>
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
        <translation>Pot.C</translation>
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
        <translation>Pot. canal</translation>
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
        <translation>S&apos;ha cercat %1 a %2</translation>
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
    <message>
        <source>Sa&amp;ve as Set...</source>
        <translation>&amp;Desa com a conjunt...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Set of &amp;limits:</source>
        <extracomment>Before the list of named sets of limits (&quot;outlet&quot;, &quot;headend&quot;).</extracomment>
        <translation>Conjunt de &amp;límits:</translation>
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
    <message>
        <source>SIGNAL LEVEL METER · PC REMOTE</source>
        <translation>MESURADOR DE SENYAL · PC REMOT</translation>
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
    <name>TNewPlan</name>
    <message>
        <source>Status : Ready</source>
        <extracomment>The status line: &quot;Status : &quot; leads every state it shows.</extracomment>
        <translation>Estat: a punt</translation>
    </message>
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
        <source>Keep these folders and write them to the settings file</source>
        <translation>Conserva aquestes carpetes i escriu-les al fitxer de configuració</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Close without writing the settings file</source>
        <translation>Tanca sense escriure el fitxer de configuració</translation>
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
