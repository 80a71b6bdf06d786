#pragma once

#include <QPageSize>
#include <QString>

class Interaction;
class QPrinter;
class QWidget;
struct RunSettings;

// Print files sent to the printer (or to a PDF chosen in Print Setup): the printer's side of
// the pages PrintoutPages draws, its preview and its setup.
namespace Printing {

// The report's page: A4 or Letter, as the default printer has it, else as the locale measures.
QPageSize::PageSizeId ReportPageSize();

// Whether a print would go anywhere: an installed printer, or a PDF file named in Print Setup.
bool PrinterAvailable(const QPrinter &printer);
// True when a print may start. Without a printer, says "No printer is available" and offers
// Print Setup; true only when a printer (or a PDF file) was chosen there.
bool EnsurePrinter(QPrinter &printer, Interaction &interaction);

// The title of the next print job in the printer queue.
void SetPrintTitle(QPrinter &printer, const QString &title);
// Prints a text file; prints nothing when it cannot be opened. A size below the smallest that
// draws uses that one.
void PrintTextFile(QPrinter &printer, const QString &path, int fontSize);
// PrintTextFile for a run of prints: with PDF output each print job goes into a file of its
// own beside the one chosen in Print Setup, named after the job ("print DATALOGGER 7.pdf"), so
// that the run keeps every logger; a file already there is replaced only when the user says so.
void PrintKeepingEveryPdf(QPrinter &printer, Interaction &interaction, const QString &path,
                          int fontSize);
// The viewers' "Print": print%.2d.txt in the temp folder from the .log file, titled
// "DATALOGGER n", printed whatever the formatting returned.
void PrintLoggerFile(QPrinter &printer, const RunSettings &settings, int loggerNumber,
                     const QString &logPath);

// PrintLoggerFile with the formatting's result for callers that report it (-1: the print file
// could not be made; whatever exists under its name is printed all the same).
int FormatAndPrintLogger(QPrinter &printer, const RunSettings &settings, int loggerNumber,
                         const QString &logPath);
// The viewers' "Print Preview": draws exactly what PrintLoggerFile prints, on the program's own
// printer, so that its page and resolution are the ones the printout will have.
void PreviewLoggerFile(QPrinter &printer, QWidget *parent, const RunSettings &settings,
                       int loggerNumber, const QString &logPath);

} // namespace Printing
