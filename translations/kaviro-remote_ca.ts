<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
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
        <source>Threshold</source>
        <extracomment>Legend: the logger&apos;s level threshold.</extracomment>
        <translation>Llindar</translation>
    </message>
    <message>
        <source>No measured channels</source>
        <translation>Cap canal mesurat</translation>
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
given; else the per-user data folder (~/.local/share/kaviro-remote) for an installed
copy; else the current directory. --lang en|es|ca picks the language of this run.
</source>
        <extracomment>kaviro-remote --help below its usage lines. Keep the option names and the paths as they are, and the lines below 90 characters.</extracomment>
        <translation>El programa de PC dels mesuradors de nivell de senyal KAVIRO-12 i KAVIRO-6. Desa st.stg,
ports/, els fitxers del carregador i les seves carpetes de treball al directori base:
DIR si s&apos;indica; si no, la carpeta de dades de l&apos;usuari (~/.local/share/kaviro-remote)
en una còpia instal·lada; si no, el directori actual. --lang en|es|ca tria l&apos;idioma
d&apos;aquesta execució.
</translation>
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
        <source>Threshold</source>
        <extracomment>The logger&apos;s level threshold, as the meter shows it.</extracomment>
        <translation>Llindar</translation>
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
        <source>Model:</source>
        <extracomment>Before the meter is found; &quot;Model: &lt;name&gt;&quot; once it is.</extracomment>
        <translation>Model:</translation>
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
        <extracomment>The menu bar&apos;s item that opens the channel plan group editor.</extracomment>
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
    <message>
        <source>Model: %1</source>
        <extracomment>The main window&apos;s label: %1 is the model&apos;s name (&quot;KAVIRO-12 LT&quot;).</extracomment>
        <translation>Model: %1</translation>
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
        <source>Loading Main Program..</source>
        <translation>Carregant el programa principal..</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>Esperant que l&apos;equip es reiniciï</translation>
    </message>
</context>
</TS>
