#include "loggers/LoggerPrintout.h"

// Bodies come with the print file's layout; until then nothing is formatted.
namespace LoggerPrintout {

QByteArray deviceName(int)
{
    return {};
}

int FormatLoggerPrintout(const QString &, const QString &, int)
{
    return -1;
}

void WriteTableLine(int, int, QIODevice &, QList<QByteArray>) { }

QString fromCp437(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace LoggerPrintout
