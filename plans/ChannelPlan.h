#pragma once

#include <QList>
#include <QString>
#include <array>

// Grid columns 1..11 are the channel's fields in record order.
enum ChannelColumn {
    ColName = 1,
    ColFAnlg,
    ColFDig,
    ColOffset,
    ColBW,
    ColStatus,
    ColMode,
    ColSR,
    ColAnnex,
    ColMod,
    ColAtt
};
inline constexpr int kChannelFields = 11;
inline constexpr int kMaxPlanChannels = 140;
// A channel count written by the program is a plain decimal integer. One beyond this cannot be a
// plan it made; holding that many empty rows would only exhaust memory.
inline constexpr int kMaxHeaderCount = 9999;

// The channel count of a plan header field: a plain decimal integer up to kMaxHeaderCount, or -1.
int channelCountOf(const QByteArray &text);

// One channel: every field is text exactly as the editor's cell holds it.
struct Channel
{
    std::array<QString, kChannelFields> fields; // index = column - 1

    QString &field(int column) { return fields[static_cast<size_t>(column - 1)]; }
    const QString &field(int column) const { return fields[static_cast<size_t>(column - 1)]; }

    // "CH--","47.75","50.50","0.0","8.0","ON","DIGITAL","6875","DVB","QAM16","AUTO"
    static Channel defaults();

    friend bool operator==(const Channel &, const Channel &) = default;
};

struct ChannelPlan
{
    QString name = QStringLiteral("CH--");
    QString audioMode = QStringLiteral("FM");
    QString audioFrequency = QStringLiteral("5.50");
    int channelCount = 1; // the header's count; may differ from channels.size() after a load
    QList<Channel> channels; // channelCount entries after a load (unfilled ones empty)

    // One default channel.
    static ChannelPlan defaults();

    friend bool operator==(const ChannelPlan &, const ChannelPlan &) = default;
};

// Whether a field is in use for the channel; the editor paints the others inactive and keeps
// them from being changed. With the smaller family the receiver settings are never in use.
bool isFieldInUse(const Channel &channel, int column, bool smallerFamily);
