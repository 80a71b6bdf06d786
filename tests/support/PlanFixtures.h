#pragma once

#include "plans/ChannelPlan.h"

#include <QStringList>

// A channel from its fields in column order, the name first; missing fields stay empty.
inline Channel channel(const QStringList &fields)
{
    Channel c;
    for (int column = ColName; column <= ColAtt; ++column)
        c.field(column) = fields.value(column - 1);
    return c;
}

// One to three channels, digital and analogue, with the variant's audio and attenuator; the
// fields already in the form the meter gives them back, so a plan received equals the plan sent.
inline ChannelPlan planNamed(const QString &name, int variant = 0)
{
    ChannelPlan p;
    p.name = name;
    p.audioMode = variant % 2 ? QStringLiteral("AM") : QStringLiteral("FM");
    p.audioFrequency = variant % 2 ? QStringLiteral("6.00") : QStringLiteral("5.50");
    p.channels = {
        channel({"CH21", "471.25", "474.00", "-1.25", "8.0", "ON", "DIGITAL", "6875", "DVB",
                 "QAM64", "AUTO"}),
        channel({"E5  ", "175.25", "177.50", "0.75", "7.0", "ON", "ANALOG", "6900", "B", "QAM256",
                 "60 dB"}),
        channel({"S12 ", "231.00", "233.75", "-0.50", "8.0", "OFF", "DIGITAL", "7200", "C",
                 "QAM128", QStringLiteral("%1 dB").arg(10 * (variant % 6 + 1))}),
    };
    p.channels = p.channels.mid(0, 1 + variant % 3);
    p.channelCount = static_cast<int>(p.channels.size());
    return p;
}
