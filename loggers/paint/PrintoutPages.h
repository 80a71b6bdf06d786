// The pages of a print file: a logger's printout drawn on a printer or a PDF, with Qt Gui alone.
#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPdfWriter;
struct RunSettings;

// Print files drawn line by line in a fixed-pitch font that draws the box characters, with the
// 80-unit margins and the 160-unit bottom reserve, on any paged device (a printer, a PDF).
namespace PrintoutPages {

enum class Drawn
{
    Pages,
    NotOpened, // the text file could not be opened: the device was not touched
    NotBegun, // the device refused to begin (no printer, a PDF file that cannot be written)
};

// Draws a text file's pages. A size below the smallest that draws uses that one.
Drawn drawTextFile(QPagedPaintDevice &device, const QString &path, int fontSize);

// The logger's print file (print%.2d.txt in the temp folder) formatted afresh from the .log
// file, its path in `printPath`: the formatting's result (-1: the file could not be made).
int makePrintFile(const RunSettings &settings, int loggerNumber, const QString &logPath,
                  QString &printPath);
// "DATALOGGER n": the title of a logger's print job.
QString printTitle(int loggerNumber);

// The logger printed into a PDF as "Print" prints it: the print file made, the PDF titled and
// drawn from whatever exists under the print file's name. The formatting's result.
int printLoggerToPdf(QPdfWriter &writer, const RunSettings &settings, int loggerNumber,
                     const QString &logPath);

// The printing font's point size for a chosen size: sizes below 1 would draw nothing (or
// divide by a zero line height) and give 1; absurdly large ones are held at 1000.
int EffectiveFontSize(int fontSize);

// The printing font: the first of DejaVu Sans Mono, Consolas and Lucida Console among the
// families the system has (fixed pitch, with whole box-drawing lines), else the first.
QString PrintFontFamily(const QStringList &families);

} // namespace PrintoutPages
