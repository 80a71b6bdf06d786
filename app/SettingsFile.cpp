#include "app/SettingsFile.h"

#include "link/TextFile.h"

namespace SettingsFile {

bool read(const QString &path, Values &values)
{
    TextReader in(path);
    if (!in.isOpen())
        return false;

    struct Key
    {
        const char *name;
        QString Values::*value;
    };
    static const Key keys[] = {{"PORT", &Values::port},
                               {"LIBRARY", &Values::library},
                               {"VERSION", &Values::version},
                               {"TEMP", &Values::temp}};

    // Whole lines: a folder path has no length limit, and a piece of a long one read as a line of
    // its own could set another key.
    QByteArray line;
    while (in.readLine(line)) {
        for (const Key &key : keys) {
            if (!line.startsWith(key.name))
                continue;
            const qsizetype eq = line.indexOf('=');
            if (eq < 0)
                break;
            QByteArray value = line.mid(eq + 1);
            if (value.endsWith('\n'))
                value.chop(1);
            values.*(key.value) = fromFileText(value);
            break;
        }
    }
    return true;
}

bool write(const QString &path, const Values &values)
{
    TextWriter out(path, TextWriter::Atomic);
    if (!out.isOpen())
        return false;
    const auto line = [&](const char *key, const QString &value) {
        out.write(QByteArray(key) + '=' + toFileText(value) + '\n');
    };
    out.write(fileBanner());
    line("PORT", values.port);
    line("LIBRARY", values.library);
    line("VERSION", values.version);
    line("TEMP", values.temp);
    out.write("[END]\n");
    return out.commit();
}

bool writePort(const QString &path, const QString &port)
{
    QList<QByteArray> lines;
    {
        TextReader in(path);
        QByteArray line;
        while (in.isOpen() && in.readLine(line))
            lines << withoutLineFeed(line);
    }
    if (lines.isEmpty())
        lines = QByteArray(fileBanner() + "[END]").split('\n');

    const QByteArray portLine = "PORT=" + toFileText(port);
    // The line read() would take: the first that starts with the key and has a value.
    bool replaced = false;
    for (QByteArray &line : lines) {
        if (line.startsWith("PORT") && line.contains('=')) {
            line = portLine;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        qsizetype at = lines.size();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith("[END]")) {
                at = i;
                break;
            }
        }
        lines.insert(at, portLine);
    }

    TextWriter out(path, TextWriter::Atomic);
    if (!out.isOpen())
        return false;
    for (const QByteArray &line : lines)
        out.write(line + '\n');
    return out.commit();
}

} // namespace SettingsFile
