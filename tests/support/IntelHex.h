#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

// Intel-HEX lines as the meter's loader and firmware files hold them.

// One record with its checksum.
inline QByteArray hexRecord(int address, int type, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    int sum = 0;
    for (char b : bytes)
        sum += static_cast<unsigned char>(b);
    bytes.append(char(-sum & 0xFF));
    return ':' + bytes.toHex().toUpper();
}

// A data record of `length` bytes: 11 + 2 * length characters.
inline QByteArray dataRecord(int address, int length)
{
    return hexRecord(address, 0, QByteArray(length, char(0x5A)));
}

inline const QByteArray kEndRecord = ":00000001FF";

// A loader of `records` 16-byte records and its end record.
inline QList<QByteArray> loaderRecords(int records)
{
    QList<QByteArray> lines;
    for (int i = 0; i < records; ++i)
        lines.append(dataRecord(i * 16, 16));
    lines.append(kEndRecord);
    return lines;
}

// The lines as the commands that carry them ("*HX" + line), in order.
inline QByteArrayList prefixed(const QByteArray &prefix, const QList<QByteArray> &lines)
{
    QByteArrayList commands;
    for (const QByteArray &line : lines)
        commands.append(prefix + line);
    return commands;
}
