<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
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
    <name>ReceivePlanJob</name>
    <message>
        <source>Receiving Channel Plan...</source>
        <translation>S&apos;està rebent el pla de canals...</translation>
    </message>
    <message>
        <source>Receiving in File : %1</source>
        <extracomment>%1 is the file the plan is written into, its path shortened.</extracomment>
        <translation>S&apos;està rebent al fitxer: %1</translation>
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
        <source>File : %1</source>
        <extracomment>%1 is the command file being sent, its path shortened.</extracomment>
        <translation>Fitxer: %1</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>S&apos;està esperant que l&apos;equip es reiniciï</translation>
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
        <source>Would you like save channel plan?</source>
        <extracomment>Closing a plan that was changed: save it first?</extracomment>
        <translation>Voleu desar el pla de canals?</translation>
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
