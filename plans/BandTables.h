#pragma once

#include "plans/ChannelPlan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The published television channel tables a plan can be made from, kept as data files among the
// program's resources: each channel's number as its table gives it, its name on the meter, its
// vision carrier and its bandwidth.
namespace BandTables {

struct Entry
{
    QString number; // as the table numbers it: "5" for E5, "21", "5A"
    QString name; // as the meter shows it: "E5", "21", "S10", "C40"
    QString vision; // vision carrier, MHz, "0.00"
    QString bandwidth; // MHz, "0.0"
};

struct Table
{
    QString id; // "eu-uhf"
    QString source; // the publication the table comes from
    QString audioFrequency; // the system's sound carrier distance, MHz, "5.50"
    QList<Entry> channels;

    // The title in the user's language.
    QString title() const;
    // The row of a channel given by its number or its name (either case); -1 when none.
    int indexOf(const QString &channel) const;
};

// Every table, in the order they are offered.
const QList<Table> &all();
const Table *find(const QString &id);
// A table file's content; an empty id when it is not one.
Table parse(const QByteArray &text);

// The receiver settings the new channels get; a bandwidth left empty is the table's.
struct Settings
{
    QString bandwidth;
    QString symbolRate = QStringLiteral("6875");
    QString modulation = QStringLiteral("QAM64");
    QString annex = QStringLiteral("DVB");
    QString attenuator = QStringLiteral("AUTO");
};
// 0, or the code of the first setting the editor would refuse (bandwidth -43, symbol rate -71,
// modulation -74 when annex B does not carry it, annex -73, attenuator -75).
int checkSettings(const Settings &settings);

// The rows first..last (inclusive, in table order) of one table.
struct Range
{
    const Table *table = nullptr;
    int first = 0;
    int last = -1;
    int count() const { return table && last >= first ? last - first + 1 : 0; }
};

// One table row as a channel: an analogue channel at its vision carrier, a digital one at the
// channel's centre, the other frequency coupled as the editor couples it.
Channel channelOf(const Entry &entry, bool digital, const Settings &settings);
// The channels of the ranges, one after the other.
QList<Channel> channelsOf(const QList<Range> &ranges, bool digital, const Settings &settings);
int countOf(const QList<Range> &ranges);

// A new plan of the ranges' channels, with the first table's audio frequency. -90 when the
// ranges hold no channel, -101 when more than a plan can, checkSettings' code when a setting is
// refused; 0 otherwise.
int makePlan(const QList<Range> &ranges, bool digital, const Settings &settings, ChannelPlan &plan);

} // namespace BandTables
