#include "plans/ChannelPlan.h"

#include "link/Answers.h"

Channel Channel::defaults()
{
    Channel channel;
    channel.field(ColName) = QStringLiteral("CH--");
    channel.field(ColFDig) = QStringLiteral("50.50");
    channel.field(ColOffset) = QStringLiteral("0.0");
    channel.field(ColBW) = QStringLiteral("8.0");
    // The picture carrier follows from the centre, as the editor derives it.
    channel.field(ColFAnlg)
        = ChannelFrequency::otherFrequency(channel.field(ColFDig), channel.field(ColBW), true);
    channel.field(ColStatus) = QStringLiteral("ON");
    channel.field(ColMode) = QStringLiteral("DIGITAL");
    channel.field(ColSR) = QStringLiteral("6875");
    channel.field(ColAnnex) = QStringLiteral("DVB");
    channel.field(ColMod) = QStringLiteral("QAM16");
    channel.field(ColAtt) = QStringLiteral("AUTO");
    return channel;
}

ChannelPlan ChannelPlan::defaults()
{
    ChannelPlan plan;
    plan.channelCount = 1;
    plan.channels = {Channel::defaults()};
    return plan;
}

bool isFieldInUse(const Channel &channel, int column, bool smallerFamily)
{
    if (column == ColStatus)
        return true;
    if (channel.field(ColStatus) != QLatin1String("ON"))
        return false;
    const bool receiverSetting
        = column == ColSR || column == ColAnnex || column == ColMod || column == ColAtt;
    if (smallerFamily && receiverSetting)
        return false;
    const QString &mode = channel.field(ColMode);
    if (mode == QLatin1String("DIGITAL"))
        return column != ColFAnlg;
    if (mode == QLatin1String("ANALOG"))
        return column != ColFDig && !receiverSetting;
    return true;
}

int channelCountOf(const QByteArray &text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > kMaxHeaderCount)
            return -1;
    }
    return value;
}
