#pragma once

// Loggers as the meter's download writes them, made to order for the catalogue's tests and its
// benchmark: a KAVIRO-12 LT logger of type 4 with `channels` channels, every third analogue.

#include "loggers/LoggerDecoding.h"

#include <QByteArray>
#include <QDate>
#include <QString>

inline QByteArray makeLogger(const QDate &date, const QString &location, int channels, int seed,
                             int slot = 0, const QByteArray &plan = "C21")
{
    using namespace LoggerDecoding;
    const int type = 4;
    QByteArray text = fileHead(44, false, slot);
    text.replace("LOCATION=\n", keyedLine(LogKeys::kLocation, location.toLatin1()));
    text += keyedLine(LogKeys::kAudioCarrier, "FM") + keyedLine(LogKeys::kUnits, "dBuV")
        + keyedLine(LogKeys::kTime, QByteArray("09:") + QByteArray::number(10 + seed % 50) + ":00")
        + keyedLine(LogKeys::kDate, date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1())
        + keyedLine(LogKeys::kAudioFrequency, "5.50") + keyedLine(LogKeys::kThreshold, "OFF")
        + keyedLine(LogKeys::kLoggerType, QByteArray::number(type))
        + keyedLine(LogKeys::kChannelPlan, plan)
        + keyedLine(LogKeys::kChannelNumber, QByteArray::number(channels)) + "[MEASURES]\n"
        + keyedLine(LogKeys::kRecordCount, QByteArray::number(channels)) + columnLine(type);
    for (int i = 0; i < channels; ++i) {
        const bool analogue = i % 3 == 1;
        ChannelFields c;
        c.channel = "CH" + QByteArray::number(21 + i);
        c.frequency = QByteArray::number(474.0 + 8 * i, 'f', 2);
        c.bandwidth = "8.00";
        c.offset = "0.00";
        Measures m;
        const int level = 50 + (i * 7 + seed * 3) % 40;
        if (analogue) {
            m.level = QByteArray::number(level);
            m.va = QByteArray::number(10 + (seed + i) % 8);
            m.cn = " " + QByteArray::number(40 + (seed + i) % 10);
        } else {
            c.modulation = "QAM64";
            c.annex = "DVB";
            c.symbolRate = "6875";
            m.channelPower = QByteArray::number(level);
            m.mer = (seed + i) % 11 == 0 ? QByteArray("UL") : " " + QByteArray::number(25 + (seed + i) % 12);
            m.ber = " 1.5E-7";
        }
        text += rowLine(type, i + 1, c, m);
    }
    text.replace("\n", "\r\n");
    return text;
}
