// The band tables against the published channel arrangements, plans made from them, and channel
// lists read and written.

#include "plans/BandTables.h"
#include "plans/ChannelList.h"
#include "plans/FieldCheck.h"
#include "tests/support/Files.h"
#include "tests/support/PlanFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using BandTables::Range;
using BandTables::Settings;

// Helpers turn a table id and channel numbers into a BandTables::Range or a built Channel. Each
// expects the table to exist; wholeTable spans rows 0 to size-1, and a missing table gives a null
// range ending at -1. publishedTables rebuilds every table independently from band edges and
// spacing. The first tests compare these row by row with BandTables::all(), in the same order. The
// rest check makePlan's 140-channel limit and its refusal codes. They also check ChannelList
// import of a mixed CSV, with a line and code for each bad row, and a save/read round trip that
// gives the same bytes.
Range wholeTable(const char *id)
{
    const BandTables::Table *table = BandTables::find(QLatin1String(id));
    EXPECT_NE(table, nullptr) << id;
    return {table, 0, table ? static_cast<int>(table->channels.size()) - 1 : -1};
}

Range rangeOf(const char *id, const char *from, const char *to)
{
    const BandTables::Table *table = BandTables::find(QLatin1String(id));
    EXPECT_NE(table, nullptr) << id;
    // Callers pass either a number ("5") or a name ("E5", "R6"), so indexOf is expected to find a
    // row by either.
    return {table, table->indexOf(QLatin1String(from)), table->indexOf(QLatin1String(to))};
}

Channel made(const char *id, const char *number, bool digital, const Settings &settings = {})
{
    const Range range = rangeOf(id, number, number);
    EXPECT_GE(range.first, 0) << id << " " << number;
    // A one-channel range built with the given mode; default Settings give the values the first
    // test checks (ON, 6875, QAM64, DVB, AUTO).
    return BandTables::channelOf(range.table->channels.at(range.first), digital, settings);
}

TEST(BandTables, KnownPointsInBothModes)
{
    struct Case
    {
        const char *table, *channel;
        bool digital;
        const char *name, *fAnlg, *fDig, *bandwidth;
    };
    // Both modes give the same two frequencies; only the mode field differs. For eu-vhf, "5" and
    // "E5" name the same row.
    const Case cases[] = {
        {"eu-uhf", "21", true, "21", "471.25", "474.00", "8.0"},
        {"eu-uhf", "21", false, "21", "471.25", "474.00", "8.0"},
        {"eu-uhf", "69", true, "69", "855.25", "858.00", "8.0"},
        {"eu-vhf", "5", false, "E5", "175.25", "177.50", "7.0"},
        {"eu-vhf", "E5", true, "E5", "175.25", "177.50", "7.0"},
        {"eu-vhf", "12", false, "E12", "224.25", "226.50", "7.0"},
        {"eu-vhf", "2", false, "E2", "48.25", "50.50", "7.0"},
        {"us-air", "2", false, "2", "55.25", "57.00", "6.0"},
        {"eu-cable", "10", true, "S10", "168.25", "170.50", "7.0"},
        {"us-cable-std", "40", false, "C40", "319.25", "321.00", "6.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.channel + (c.digital ? " digital" : ""));
        const Channel channel = made(c.table, c.channel, c.digital);
        EXPECT_EQ(channel.field(ColName), QLatin1String(c.name));
        EXPECT_EQ(channel.field(ColFAnlg), QLatin1String(c.fAnlg));
        EXPECT_EQ(channel.field(ColFDig), QLatin1String(c.fDig));
        EXPECT_EQ(channel.field(ColBW), QLatin1String(c.bandwidth));
        EXPECT_EQ(channel.field(ColMode), c.digital ? "DIGITAL" : "ANALOG");
        EXPECT_EQ(channel.field(ColStatus), "ON");
        EXPECT_EQ(channel.field(ColSR), "6875");
        EXPECT_EQ(channel.field(ColMod), "QAM64");
        EXPECT_EQ(channel.field(ColAnnex), "DVB");
        EXPECT_EQ(channel.field(ColAtt), "AUTO");
    }
}

// The published arrangements, written as their bands: channels first..last, the first one's
// lower edge and the spacing, and the channel width. The vision carrier sits 1.25 MHz above the
// lower edge (on the edge itself with HRC), the centre half a width above it.
struct Band
{
    QString first; // a number, or a lone channel's name ("5A")
    // Last number of a numbered band; ignored for a lone named channel, written as 0.
    int last;
    // Lower edge of the band's first channel, in MHz.
    double edge;
    // Distance between successive channels' edges; also each channel's width when the table's
    // width is 0.
    double step;
};

struct Published
{
    const char *id;
    const char *prefix; // before the number in the meter's name
    // 0 means each band's step is its width: eu-cable's 7 MHz special channels and 8 MHz
    // hyperband.
    double width;
    std::vector<Band> bands;
    // 0 for HRC, whose vision carrier sits on the lower edge.
    double carrierAboveEdge = 1.25;
};

std::vector<Published> publishedTables()
{
    // Example: channel 2 has its edge at 54, vision 55.25 and centre 57.00, as in the first test.
    const std::vector<Band> usAir
        = {{"2", 4, 54, 6}, {"5", 6, 76, 6}, {"7", 13, 174, 6}, {"14", 69, 470, 6}};
    // Rows follow channel numbers, not frequency: 95 to 99 start at 90 MHz, below 14's 120.
    std::vector<Band> cableStd
        = {{"2", 4, 54, 6},    {"5", 6, 76, 6},    {"7", 13, 174, 6}, {"14", 22, 120, 6},
           {"23", 36, 216, 6}, {"37", 94, 300, 6}, {"95", 99, 90, 6}, {"100", 135, 648, 6}};
    // IRC: channel 1 below 5 and 6, which move 2 MHz up; HRC is IRC 1.25 MHz lower.
    std::vector<Band> cableIrc = {{"1", 1, 72, 6}};
    // IRC is channel 1 at 72 followed by the standard bands, with 5 and 6 moved from 76 to 78. HRC
    // reuses this list with its carrier on the edge.
    for (const Band &band : cableStd)
        cableIrc.push_back(band.first == "5" ? Band {"5", 6, 78, 6} : band);
    // The order here must match BandTables::all(), which the test walks by index.
    return {
        {"eu-vhf", "E", 7, {{"2", 2, 47, 7}, {"3", 3, 54, 7}, {"4", 4, 61, 7}, {"5", 12, 174, 7}}},
        {"eu-uhf", "", 8, {{"21", 69, 470, 8}}},
        {"eu-cable", "S", 0, {{"1", 10, 104, 7}, {"11", 20, 230, 7}, {"21", 41, 302, 8}}},
        {"it-vhf",
         "",
         7,
         {{"A", 0, 52.5, 0},
          {"B", 0, 61, 0},
          {"C", 0, 81, 0},
          {"D", 0, 174, 0},
          {"E", 0, 182.5, 0},
          {"F", 0, 191, 0},
          {"G", 0, 200, 0},
          {"H", 0, 209, 0},
          {"H1", 0, 216, 0},
          {"H2", 0, 223, 0}}},
        {"oirt", "R", 8, {{"1", 1, 48.5, 8}, {"2", 2, 58, 8}, {"3", 5, 76, 8}, {"6", 12, 174, 8}}},
        {"uk-uhf", "", 8, {{"21", 68, 470, 8}}},
        {"au",
         "",
         7,
         {{"0", 0, 45, 7},
          {"1", 1, 56, 7},
          {"2", 2, 63, 7},
          {"3", 3, 85, 7},
          {"4", 5, 94, 7},
          {"5A", 0, 137, 0},
          {"6", 9, 174, 7},
          {"9A", 0, 202, 0},
          {"10", 12, 209, 7},
          {"28", 69, 526, 7}}},
        {"us-air", "", 6, usAir},
        {"us-cable-std", "C", 6, cableStd},
        {"us-cable-hrc", "C", 6, cableIrc, 0},
        {"us-cable-irc", "C", 6, cableIrc},
        {"jp", "", 6, {{"1", 3, 90, 6}, {"4", 7, 170, 6}, {"8", 12, 192, 6}, {"13", 62, 470, 6}}},
    };
}

TEST(BandTables, EveryRowOfEveryTableIsThePublishedChannel)
{
    const std::vector<Published> tables = publishedTables();
    // Equal sizes first, so the indexed at() below stays in range.
    ASSERT_EQ(BandTables::all().size(), tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        const Published &published = tables[t];
        const BandTables::Table &table = BandTables::all().at(static_cast<qsizetype>(t));
        SCOPED_TRACE(published.id);
        EXPECT_EQ(table.id, QLatin1String(published.id)) << "offered in this order";
        EXPECT_FALSE(table.source.isEmpty()) << "names its source";
        EXPECT_NE(table.title(), table.id) << "has a title";

        qsizetype row = 0;
        for (const Band &band : published.bands) {
            bool numbered = false;
            // toInt fails on names such as "5A", "A" or "H1"; such a band becomes one row with its
            // own name, and its step is unused.
            const int first = band.first.toInt(&numbered);
            const int last = numbered ? band.last : first;
            // row runs on across bands, so the table must be every band's channels back to back.
            for (int number = first; number <= last; ++number, ++row) {
                const QString id = numbered ? QString::number(number) : band.first;
                SCOPED_TRACE(id.toStdString());
                ASSERT_LT(row, table.channels.size());
                // The European cable's special channels are 7 MHz, its hyperband 8.
                const double width = published.width > 0 ? published.width : band.step;
                // Example: eu-uhf 69 has edge 470 + 8 × 48 = 854, vision 855.25 and centre 858.00.
                const double edge = band.edge + band.step * (number - first);
                const BandTables::Entry &entry = table.channels.at(row);
                EXPECT_EQ(entry.number, id);
                EXPECT_EQ(entry.name, QLatin1String(published.prefix) + id);
                const QString vision = QString::number(edge + published.carrierAboveEdge, 'f', 2);
                EXPECT_EQ(entry.vision, vision);
                EXPECT_EQ(entry.bandwidth, QString::number(width, 'f', 1));
                // Digital at the channel's centre, analogue at its vision carrier.
                const Channel digital = BandTables::channelOf(entry, true, {});
                // The centre is the vision carrier minus 1.25 plus half the width. With HRC's
                // carrier on the edge it falls 1.25 MHz lower too: channel 2 gives 54.00 and
                // 55.75.
                EXPECT_EQ(
                    digital.field(ColFDig),
                    QString::number(edge + published.carrierAboveEdge - 1.25 + width / 2, 'f', 2));
                EXPECT_EQ(digital.field(ColFAnlg), vision);
                EXPECT_EQ(BandTables::channelOf(entry, false, {}).field(ColFAnlg), vision);
                // checkField gives 0 for a value that column accepts.
                EXPECT_EQ(checkField(entry.name, ColName), 0);
                EXPECT_EQ(checkField(digital.field(ColFDig), ColFDig), 0) << "within the meter";
            }
        }
        // Exact count, so a table with extra rows fails even when every expected row matched.
        EXPECT_EQ(table.channels.size(), row) << "no rows beyond the published ones";
    }
}

TEST(BandTables, PlansHoldAtMost140ChannelsAndCheckTheirSettings)
{
    ChannelPlan plan;
    // 135 + 8 channels are more than a plan holds; 135 + 5 are just as many.
    EXPECT_EQ(BandTables::makePlan({wholeTable("us-cable-hrc"), rangeOf("eu-vhf", "5", "12")},
                                   false, {}, plan),
              -101);
    ASSERT_EQ(BandTables::makePlan({wholeTable("us-cable-hrc"), rangeOf("eu-vhf", "5", "9")}, false,
                                   {}, plan),
              0);
    EXPECT_EQ(plan.channelCount, 140);
    EXPECT_EQ(plan.channels.size(), 140);
    EXPECT_EQ(plan.channels.last().field(ColName), "E9");
    // The plan takes its sound carrier from its first range's table; the oirt plan below gets
    // 6.50.
    EXPECT_EQ(plan.audioFrequency, "4.50") << "the first table's sound carrier";
    // No ranges at all is refused with its own code.
    EXPECT_EQ(BandTables::makePlan({}, false, {}, plan), -90);

    struct Refused
    {
        Settings settings;
        int code;
    };
    // Default Settings with one change applied by the lambda, so each case below differs in one
    // respect.
    const auto with = [](auto change) {
        Settings settings;
        change(settings);
        return settings;
    };
    // Settings take the stored annex texts ("B" passes below), so "A" is refused here, although a
    // list row's "A" reads as DVB. The same codes return as ChannelList problems.
    const Refused refused[] = {
        {with([](Settings &s) { s.bandwidth = "12"; }), -43},
        {with([](Settings &s) { s.symbolRate = "999"; }), -71},
        {with([](Settings &s) {
             s.annex = "B";
             s.modulation = "QAM16";
         }),
         -74},
        {with([](Settings &s) { s.annex = "A"; }), -73},
        {with([](Settings &s) { s.attenuator = "5 dB"; }), -75},
    };
    for (const Refused &r : refused)
        EXPECT_EQ(BandTables::makePlan({rangeOf("oirt", "1", "2")}, true, r.settings, plan), r.code)
            << r.code;

    // A digital channel given another width stays centred on its channel.
    Settings wide;
    wide.bandwidth = "8";
    wide.annex = "B";
    wide.symbolRate = "5057";
    wide.modulation = "QAM256";
    wide.attenuator = "20 dB";
    // Given settings replace the defaults in every field they name; the offset stays 0.0.
    ASSERT_EQ(BandTables::makePlan({rangeOf("oirt", "R6", "R7")}, true, wide, plan), 0);
    EXPECT_EQ(plan.audioFrequency, "6.50");
    EXPECT_EQ(plan.channels[0].fields,
              channel({"R6", "175.25", "178.00", "0.0", "8.0", "ON", "DIGITAL", "5057", "B",
                       "QAM256", "20 dB"})
                  .fields);
    const Channel e5 = made("eu-vhf", "5", true, wide);
    EXPECT_EQ(e5.field(ColFDig), "177.50");
    // The centre stays on the 7 MHz channel while the analogue carrier follows the 8 MHz width:
    // 177.50 − 4 + 1.25 = 174.75.
    EXPECT_EQ(e5.field(ColFAnlg), "174.75");
}

TEST(ChannelList, RowsAreReadWithTheEditorsRulesAndBadOnesGiveLineAndReason)
{
    // Byte order mark, a foreign header, semicolons and decimal commas, all to be recognised.
    const QByteArray text = "\xEF\xBB\xBF"
                            "Nombre;Frecuencia (MHz);Modo\r\n"
                            "E5;175,25;analogue\r\n"
                            "\r\n"
                            "21;474;D;8;6875;64QAM;A;-1,5;off;10dB\r\n"
                            "X.1;474;D\r\n"
                            "C1;900;D\r\n"
                            "C2;474;X\r\n"
                            "C3;474;D;12\r\n"
                            "C4;474;D;8;999\r\n"
                            "C5;474;D;8;;QAM16;B\r\n"
                            "C6;474;D;8;;;Z\r\n"
                            "C7;474;D;8;;;;3\r\n"
                            "C8;474;D;8;;;;;maybe\r\n"
                            "C9;474;D;8;;;;;;5 dB\r\n"
                            "C10\r\n"
                            "C11;5;DIGITAL\r\n"
                            "\"B 1\";474;digital;8;;;b\r\n";
    const ChannelList::Import list = ChannelList::read(text);
    // Line numbers count from the file's start, header and blank line included; the blank line is
    // not a row, so the 15 rows are the channel lines alone.
    EXPECT_EQ(list.rows, 15);
    ASSERT_EQ(list.channels.size(), 3);
    // No width given becomes 8.0, so E5 is centred at 175.25 − 1.25 + 4 = 178.00. Row 21 works
    // back from 474 to 471.25 the same way, and reads "64QAM", "A", "-1,5", "off" and "10dB" into
    // the stored texts.
    EXPECT_EQ(list.channels[0].fields,
              channel({"E5", "175.25", "178.00", "0.0", "8.0", "ON", "ANALOG", "6875", "DVB",
                       "QAM64", "AUTO"})
                  .fields);
    EXPECT_EQ(list.channels[1].fields,
              channel({"21", "471.25", "474.00", "-1.5", "8.0", "OFF", "DIGITAL", "6875", "DVB",
                       "QAM64", "10 dB"})
                  .fields);
    // Annex B brings its own symbol rate.
    EXPECT_EQ(list.channels[2].fields,
              channel({"B 1", "471.25", "474.00", "0.0", "8.0", "ON", "DIGITAL", "5057", "B",
                       "QAM64", "AUTO"})
                  .fields);

    const std::vector<std::pair<int, int>> expected
        = {{5, -33},  {6, -34},   {7, -36},  {8, -43},  {9, -71}, {10, -74},
           {11, -73}, {12, -213}, {13, -35}, {14, -75}, {15, 0},  {16, -34}};
    ASSERT_EQ(list.problems.size(), static_cast<qsizetype>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.problems[static_cast<qsizetype>(i)].line, expected[i].first) << i;
        EXPECT_EQ(list.problems[static_cast<qsizetype>(i)].code, expected[i].second) << i;
    }
    EXPECT_EQ(ChannelList::problemText(list.problems[1]),
              "line 6, \"900\": Error : Incorrect Frequency (-34)");
    const QString question = ChannelList::questionText(list, 2);
    // The question lists the first two problems and counts the other ten.
    EXPECT_TRUE(question.startsWith("Rows that cannot be imported: 12\nline 5, \"X.1\": "))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith("(10 more)\nImport the valid channels (3)?"))
        << question.toStdString();

    // Comma separated without a header: the first row is a channel.
    const ChannelList::Import plain = ChannelList::read("E5,175.25,A,7\nE6,182.25,A,7");
    EXPECT_EQ(plain.rows, 2);
    EXPECT_EQ(plain.channels.size(), 2);
    EXPECT_TRUE(plain.problems.isEmpty());
}

TEST(ChannelList, ListOfMoreThan140ChannelsIsCountedWhole)
{
    QByteArray text = "name,frequency,mode\n";
    // Names repeat after C99, and duplicates still count as rows.
    for (int i = 0; i < 141; ++i)
        text += "C" + QByteArray::number(i % 100) + ",474,D\n";
    // The count is the whole list, not capped at the 140 a plan holds.
    EXPECT_EQ(ChannelList::read(text).rows, 141);
    EXPECT_TRUE(ChannelList::tooManyText(141).contains("141")) << "says what it saw";
}

TEST(ChannelList, WrittenListReadsBackAsTheSamePlanAndTheSameBytes)
{
    ChannelPlan plan;
    // Five channels: E2 to E4, then 21 and 22, each edited below in a different field so every
    // column is written.
    ASSERT_EQ(BandTables::makePlan({rangeOf("eu-vhf", "2", "4"), rangeOf("eu-uhf", "21", "22")},
                                   true, {}, plan),
              0);
    plan.channels[0].field(ColMode) = "ANALOG";
    plan.channels[1].field(ColStatus) = "OFF";
    plan.channels[2].fields = channel({"B 1", "62.25", "64.50", "-2.0", "7.0", "ON", "DIGITAL",
                                       "5057", "B", "QAM256", "60 dB"})
                                  .fields;
    plan.channels[3].field(ColAnnex) = "C";
    plan.channels[3].field(ColMod) = "QAM128";
    plan.channels[4].field(ColOffset) = "1.5";

    QTemporaryDir folder;
    const QString path = folder.filePath("list.csv");
    ASSERT_TRUE(ChannelList::save(path, plan.channels));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("name,frequency,mode,bandwidth,symbol rate,modulation,annex,"
                                 "offset,status,attenuator\r\n"));
    // An analogue row writes its vision carrier as the frequency, in the header's column order.
    EXPECT_TRUE(bytes.contains("\r\nE2,48.25,ANALOG,7.0,6875,QAM64,DVB,0.0,ON,AUTO\r\n"));

    ChannelList::Import list;
    ASSERT_TRUE(ChannelList::readFile(path, list));
    EXPECT_TRUE(list.problems.isEmpty());
    ASSERT_EQ(list.channels.size(), plan.channels.size());
    for (qsizetype i = 0; i < list.channels.size(); ++i)
        EXPECT_EQ(list.channels[i].fields, plan.channels[i].fields) << i;
    // Reading back and writing again gives the same bytes, not just equal fields.
    EXPECT_EQ(ChannelList::write(list.channels), ChannelList::write(plan.channels));
}

} // namespace
