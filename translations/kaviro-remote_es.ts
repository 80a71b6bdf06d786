<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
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
        <source>Save As..</source>
        <translation>Guardar como..</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <extracomment>The File menu item of the larger family&apos;s viewer.</extracomment>
        <translation>Guardar &amp;como..</translation>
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
</context>
<context>
    <name>LoggerJobs</name>
    <message>
        <source>Receiving in File : %1</source>
        <extracomment>%1 is the file&apos;s path, shortened.</extracomment>
        <translation>Recibiendo en el archivo: %1</translation>
    </message>
    <message>
        <source>Receiving Datalogger Index...</source>
        <translation>Recibiendo el índice de registros...</translation>
    </message>
    <message>
        <source>Receiving Datalogger  : %1</source>
        <extracomment>The transfer window&apos;s caption: %1 is the logger&apos;s slot number.</extracomment>
        <translation>Recibiendo el registro: %1</translation>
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
        <source>Receiving in File : %1 Datalogger %2</source>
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
        <translation>Índice de Datalogger</translation>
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
        <source>Status:Ready</source>
        <translation>Estado: preparado</translation>
    </message>
    <message>
        <source>Status : Ready</source>
        <translation>Estado: preparado</translation>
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
</context>
</TS>
