#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// A .log file turned into its print file: the header and the measurement table drawn with the
// box characters of code page 437, one byte per character, as the printer font shows them.
namespace LoggerPrintout {

enum LineKind { TopBorder = 0, BottomBorder = 1, Separator = 2, DataLine = 3, TitleLine = 4 };

// The device name a printout is titled with ("KAVIRO-12 LT" for 44).
QByteArray deviceName(int modelCode);

// Writes the print file from the .log file: -1 when either cannot be opened, else 0.
int FormatLoggerPrintout(const QString &logPath, const QString &printPath, int modelCode);

// One table line of the logger type; values are the column texts of title and data lines.
void WriteTableLine(int kind, int loggerType, QIODevice &out, QList<QByteArray> values = {});

// The print file's bytes as the characters they draw.
QString fromCp437(const QByteArray &bytes);

} // namespace LoggerPrintout
