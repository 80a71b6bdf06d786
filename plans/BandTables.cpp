#include "plans/BandTables.h"

#include "base/ResultCode.h"
#include "link/Answers.h"
#include "plans/FieldCheck.h"

#include <QFile>

// The tables live in the core library's resources, which a static library must bring in by hand.
static void initialiseBandTableResources()
{
    Q_INIT_RESOURCE(bandtables);
}

namespace BandTables {

namespace {

struct Title
{
    const char *id;
    const char *title;
};

// The order the tables are offered in, with their titles; the data files hold the channels.
constexpr Title kTables[] = {
    {"eu-vhf", QT_TRANSLATE_NOOP("BandTables", "Europe VHF, bands I and III (E2-E12, 7 MHz)")},
    {"eu-uhf", QT_TRANSLATE_NOOP("BandTables", "Europe UHF (21-69, 8 MHz)")},
    {"eu-cable",
     QT_TRANSLATE_NOOP("BandTables", "Europe cable, special and hyperband (S1-S41, 7/8 MHz)")},
    {"it-vhf", QT_TRANSLATE_NOOP("BandTables", "Italy VHF (A-H2, 7 MHz)")},
    {"oirt", QT_TRANSLATE_NOOP("BandTables", "Eastern Europe VHF, OIRT (R1-R12, 8 MHz)")},
    {"uk-uhf", QT_TRANSLATE_NOOP("BandTables", "Ireland and United Kingdom UHF (21-68, 8 MHz)")},
    {"au", QT_TRANSLATE_NOOP("BandTables", "Australia VHF and UHF (0-69, 7 MHz)")},
    {"us-air", QT_TRANSLATE_NOOP("BandTables", "United States broadcast (2-69, 6 MHz)")},
    {"us-cable-std", QT_TRANSLATE_NOOP("BandTables", "United States cable, standard (6 MHz)")},
    {"us-cable-hrc", QT_TRANSLATE_NOOP("BandTables", "United States cable, HRC (6 MHz)")},
    {"us-cable-irc", QT_TRANSLATE_NOOP("BandTables", "United States cable, IRC (6 MHz)")},
    {"jp", QT_TRANSLATE_NOOP("BandTables", "Japan VHF and UHF (1-62, 6 MHz)")},
};

const QString kSourcePrefix = QStringLiteral("Source:");

} // namespace

QString Table::title() const
{
    for (const Title &known : kTables) {
        if (id == QLatin1String(known.id))
            return QCoreApplication::translate("BandTables", known.title);
    }
    return id;
}

int Table::indexOf(const QString &channel) const
{
    for (qsizetype i = 0; i < channels.size(); ++i) {
        if (channels[i].number.compare(channel, Qt::CaseInsensitive) == 0
            || channels[i].name.compare(channel, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

Table parse(const QByteArray &text)
{
    Table table;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString row = QString::fromUtf8(line).trimmed();
        if (row.isEmpty())
            continue;
        if (row.startsWith(QLatin1Char('#'))) {
            const QString comment = row.mid(1).trimmed();
            if (comment.startsWith(kSourcePrefix))
                table.source = comment.mid(kSourcePrefix.size()).trimmed();
            continue;
        }
        if (row.startsWith(QLatin1String("id="))) {
            table.id = row.mid(3);
            continue;
        }
        if (row.startsWith(QLatin1String("audio="))) {
            table.audioFrequency = row.mid(6);
            continue;
        }
        const QStringList fields = row.split(QLatin1Char(','));
        Entry entry {fields.value(0), fields.value(1), fields.value(2), fields.value(3)};
        // A row the meter could not take is no row of a table.
        if (fields.size() != 4 || entry.number.isEmpty() || checkField(entry.name, ColName) != 0
            || checkField(entry.vision, ColFAnlg) != 0 || checkField(entry.bandwidth, ColBW) != 0)
            return {};
        table.channels.append(entry);
    }
    if (table.channels.isEmpty())
        return {};
    return table;
}

const QList<Table> &all()
{
    static const QList<Table> tables = [] {
        initialiseBandTableResources();
        QList<Table> loaded;
        for (const Title &known : kTables) {
            QFile file(QStringLiteral(":/bandtables/%1.txt").arg(QLatin1String(known.id)));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            Table table = parse(file.readAll());
            if (table.id == QLatin1String(known.id))
                loaded.append(table);
        }
        return loaded;
    }();
    return tables;
}

const Table *find(const QString &id)
{
    for (const Table &table : all()) {
        if (table.id == id)
            return &table;
    }
    return nullptr;
}

int checkSettings(const Settings &settings)
{
    if (!settings.bandwidth.isEmpty()) {
        if (const int code = checkField(settings.bandwidth, ColBW))
            return code;
    }
    if (const int code = checkField(settings.symbolRate, ColSR))
        return code;
    static const QStringList annexes
        = {QStringLiteral("DVB"), QStringLiteral("B"), QStringLiteral("C")};
    if (!annexes.contains(settings.annex))
        return ResultCode::IncorrectAnnex;
    static const QStringList modulations
        = {QStringLiteral("QAM16"), QStringLiteral("QAM32"), QStringLiteral("QAM64"),
           QStringLiteral("QAM128"), QStringLiteral("QAM256")};
    if (!modulations.contains(settings.modulation))
        return ResultCode::IncorrectModulation;
    // Annex B carries two modulations only, as the editor's menu offers them.
    if (settings.annex == QLatin1String("B") && settings.modulation != QLatin1String("QAM64")
        && settings.modulation != QLatin1String("QAM256"))
        return ResultCode::IncorrectModulation;
    static const QStringList attenuators
        = {QStringLiteral("AUTO"),  QStringLiteral("0 dB"),  QStringLiteral("10 dB"),
           QStringLiteral("20 dB"), QStringLiteral("30 dB"), QStringLiteral("40 dB"),
           QStringLiteral("50 dB"), QStringLiteral("60 dB")};
    if (!attenuators.contains(settings.attenuator))
        return ResultCode::IncorrectAttenuator;
    return 0;
}

Channel channelOf(const Entry &entry, bool digital, const Settings &settings)
{
    Channel channel = Channel::defaults();
    channel.field(ColName) = entry.name;
    // The channel's centre follows from its vision carrier and its own width, whatever width the
    // user gives the digital channel.
    const QString centre = ChannelFrequency::otherFrequency(entry.vision, entry.bandwidth, false);
    const QString bandwidth = digital && !settings.bandwidth.isEmpty()
        ? formatField(settings.bandwidth, ColBW)
        : entry.bandwidth;
    channel.field(ColBW) = bandwidth;
    if (digital) {
        channel.field(ColFDig) = centre;
        channel.field(ColFAnlg) = ChannelFrequency::otherFrequency(centre, bandwidth, true);
    } else {
        channel.field(ColFAnlg) = entry.vision;
        channel.field(ColFDig) = centre;
    }
    channel.field(ColOffset) = QStringLiteral("0.0");
    channel.field(ColStatus) = QStringLiteral("ON");
    channel.field(ColMode) = digital ? QStringLiteral("DIGITAL") : QStringLiteral("ANALOG");
    channel.field(ColSR) = formatField(settings.symbolRate, ColSR);
    channel.field(ColAnnex) = settings.annex;
    channel.field(ColMod) = settings.modulation;
    channel.field(ColAtt) = settings.attenuator;
    return channel;
}

QList<Channel> channelsOf(const QList<Range> &ranges, bool digital, const Settings &settings)
{
    QList<Channel> channels;
    for (const Range &range : ranges) {
        for (int row = range.first; row <= range.last && range.table; ++row)
            channels.append(channelOf(range.table->channels.at(row), digital, settings));
    }
    return channels;
}

int countOf(const QList<Range> &ranges)
{
    int count = 0;
    for (const Range &range : ranges)
        count += range.count();
    return count;
}

int makePlan(const QList<Range> &ranges, bool digital, const Settings &settings, ChannelPlan &plan)
{
    const int count = countOf(ranges);
    if (count == 0)
        return ResultCode::NoChannel;
    if (count > kMaxPlanChannels)
        return ResultCode::UnableToInsertChannel;
    if (const int code = checkSettings(settings))
        return code;
    plan = ChannelPlan::defaults();
    plan.channels = channelsOf(ranges, digital, settings);
    plan.channelCount = static_cast<int>(plan.channels.size());
    for (const Range &range : ranges) {
        if (range.table && !range.table->audioFrequency.isEmpty()) {
            plan.audioFrequency = range.table->audioFrequency;
            break;
        }
    }
    return 0;
}

} // namespace BandTables
