<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>Dades</name>
    <message>
        <source>Channel Plan : %1</source>
        <extracomment>The caption of a plan&apos;s window and transfer: %1 is the file, shortened.</extracomment>
        <translation>Pla de canals: %1</translation>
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
</context>
</TS>
