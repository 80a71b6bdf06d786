#include "base/Csv.h"

#include <QSaveFile>

namespace Csv {

namespace {

QString trimmedBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QByteArray field(const QString &value, char separator)
{
    QByteArray text = trimmedBlanks(value).toUtf8();
    if (text.contains(separator) || text.contains(',') || text.contains('"')
        || text.contains('\n') || text.contains('\r'))
        text = '"' + text.replace("\"", "\"\"") + '"';
    return text;
}

QByteArray line(const QStringList &values, char separator)
{
    QByteArray text;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += field(values[i], separator);
    }
    return text + "\r\n";
}

char separatorFor(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? ';' : ',';
}

bool write(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    file.write(text);
    return file.commit();
}

QString askPath(Interaction &interaction, Interaction::FileDialog dialog, char &separator)
{
    const char first = separatorFor(QLocale::system());
    const char other = first == ';' ? ',' : ';';
    const auto kind = [](char separator) {
        return (separator == ';'
                    ? QCoreApplication::translate("Csv", "CSV, semicolon-separated")
                    : QCoreApplication::translate("Csv", "CSV, comma-separated"))
            + QStringLiteral(" (*.csv)|*.csv");
    };
    dialog.filter = kind(first) + QLatin1Char('|') + kind(other);
    dialog.defaultExtension = QStringLiteral("csv");
    dialog.confirmOverwrite = true;
    int chosen = 0;
    const QString path = interaction.saveFile(dialog, chosen);
    separator = chosen == 1 ? other : first;
    return path;
}

} // namespace Csv
