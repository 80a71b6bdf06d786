#pragma once

#include <QString>

class QPrinter;
class QWidget;
struct RunSettings;

// Print files sent to the printer (or to a PDF) line by line in a fixed-pitch font that draws
// the box characters, with the 80-unit margins and the 160-unit bottom reserve.
namespace Printing {

// The title of the next print job in the printer queue.
void SetPrintTitle(QPrinter &printer, const QString &title);
// Prints a text file; prints nothing when it cannot be opened. A size below the smallest that
// draws uses that one.
void PrintTextFile(QPrinter &printer, const QString &path, int fontSize);
// The viewers' "Print": print%.2d.txt in the temp folder from the .log file, titled
// "DATALOGGER n", printed whatever the formatting returned.
void PrintLoggerFile(QPrinter &printer, const RunSettings &settings, int loggerNumber,
                     const QString &logPath);
// The viewers' "Print Preview": draws exactly what PrintLoggerFile prints.
void PreviewLoggerFile(QWidget *parent, const RunSettings &settings, int loggerNumber,
                       const QString &logPath);

} // namespace Printing
