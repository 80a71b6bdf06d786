#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace LoggerFile {
struct LogText;
}

// A .log file turned into its print file: the header and the measurement table drawn with the
// box characters of code page 437, one byte per character, as the printer font shows them.
namespace LoggerPrintout {

enum LineKind { TopBorder = 0, BottomBorder = 1, Separator = 2, DataLine = 3, TitleLine = 4 };

// The device name a printout is titled with ("KAVIRO-12 LT" for 44).
QByteArray deviceName(int modelCode);

// Writes the print file from the .log file: -1 when either cannot be opened (or the print file
// cannot be written whole), else 0.
int FormatLoggerPrintout(const QString &logPath, const QString &printPath, int modelCode);

// One table line of the logger type; values are the column texts of title and data lines. The
// line ends in CR LF like every text file of the program; an unknown kind writes nothing.
void WriteTableLine(int kind, int loggerType, QIODevice &out, QList<QByteArray> values = {});

// The print file's bytes as the characters they draw. Tab, line feed and carriage return stay
// what they are, so whole texts keep their lines; NUL draws as a blank.
QString fromCp437(const QByteArray &bytes);

// What the header of a .log file gives its printout. Texts are cut to the sizes the printout
// holds; a key missing from the file leaves an empty text or 0.
struct Header
{
    int loggerNumber = 0;
    QByteArray loggerNumberText; // the value as written, for callers that need a strict number
    QByteArray location; // at most 99 characters
    QByteArray time; // these five at most 19
    QByteArray date;
    QByteArray units;
    QByteArray threshold;
    QByteArray channelPlan;
    int channelNumber = 0;
    int loggerType = 0;
};

// The printout's header of a read .log file.
Header headerOf(const LoggerFile::LogText &log);

// print%.2d.txt of the logger number in the temp folder of the base directory.
QString printFilePath(const QString &baseDirectory, int loggerNumber);

} // namespace LoggerPrintout
