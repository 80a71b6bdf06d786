<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
    <name>ReceivePlanJob</name>
    <message>
        <source>Receiving Channel Plan...</source>
        <translation>Recibiendo el plan de canales...</translation>
    </message>
    <message>
        <source>Receiving in File : %1</source>
        <extracomment>%1 is the file the plan is written into, its path shortened.</extracomment>
        <translation>Recibiendo en el archivo: %1</translation>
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
        <source>File : %1</source>
        <extracomment>%1 is the command file being sent, its path shortened.</extracomment>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Waiting for the meter to restart</source>
        <translation>Esperando a que el equipo se reinicie</translation>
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
        <source>Would you like save channel plan?</source>
        <extracomment>Closing a plan that was changed: save it first?</extracomment>
        <translation>¿Desea guardar el plan de canales?</translation>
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
    <name>TNewPlan</name>
    <message>
        <source>Status : Ready</source>
        <extracomment>The status line: &quot;Status : &quot; leads every state it shows.</extracomment>
        <translation>Estado: listo</translation>
    </message>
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
</context>
</TS>
