#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Readable failures: bytes print as text.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

// Whole files as bytes: what the program wrote, exactly, CR LF and all.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Lines as the program writes text files: each ended by CR LF.
inline QByteArray lines(const QByteArrayList &list)
{
    QByteArray text;
    for (const QByteArray &line : list)
        text += line + "\r\n";
    return text;
}

// The lines of a text as a Windows text-mode read gives them: split at LF, a CR before it dropped.
inline QByteArrayList linesOf(const QByteArray &text)
{
    QByteArrayList lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}
