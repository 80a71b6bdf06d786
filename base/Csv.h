// CSV as the program writes it for a spreadsheet: one rule for a field, a line and the file.
#pragma once

#include "base/Interaction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Csv {

// A field trimmed of its outer blanks and tabs; quoted (its quotes doubled) when it holds the
// separator, a comma, a quote or a line end (RFC 4180).
QByteArray field(const QString &value, char separator);
// The fields between `separator`, ended by CR LF.
QByteArray line(const QStringList &values, char separator);
// The separator a spreadsheet of that locale expects: ";" where the decimal separator is ",".
char separatorFor(const QLocale &locale);
// A UTF-8 byte order mark (for a spreadsheet to read "dBµV" and accented sites), then the text;
// the file is replaced only once all of it is written. False on failure.
bool write(const QString &path, const QByteArray &text);
// The save dialog of a CSV file with its two kinds, the one of the user's own locale first (not
// the program's "." for numbers); the path chosen (empty on Cancel) and, in `separator`, the
// kind left chosen.
QString askPath(Interaction &interaction, Interaction::FileDialog dialog, char &separator);

} // namespace Csv
