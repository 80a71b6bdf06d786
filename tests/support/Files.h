#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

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
