// Channel-plan files (.ch6): saved, loaded back, header fields and the line limit.
#include "link/Answers.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlan.h"
#include "plans/FieldCheck.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The four banner lines that open every channel-plan file, already in CR LF; the save test expects
// them verbatim at the start of its output, and the load tests put them in front of each body, so
// every body starts at the fifth line.
const QByteArray kHead = "#=====================================\r\n"
                         "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                         "#=====================================\r\n"
                         "CHANNEL PLAN(1)\r\n";

// A .ch6 text with "\n" line ends, stored with CR LF as the program stores it.
QByteArray crlf(QByteArray text)
{
    // Every bare "\n" becomes "\r\n", so bodies must be written with "\n" only; a "\r\n" already
    // in the text would come out as "\r\r\n". The text is taken by value, so the caller's copy is
    // left unchanged.
    return text.replace("\n", "\r\n");
}

// Builds the expected Channel from a list of field texts in column order. Fields past the list
// keep the default-constructed Channel's value, so channelOf({}) is the empty channel the load
// cases expect for missing lines.
Channel channelOf(const QStringList &fields)
{
    Channel channel;
    // Entries past kChannelFields are dropped rather than written out of range.
    for (int i = 0; i < fields.size() && i < kChannelFields; ++i)
        channel.fields[static_cast<size_t>(i)] = fields.at(i);
    return channel;
}

// Each test gets its own temporary directory, which QTemporaryDir deletes when the fixture is
// destroyed, so files never carry over between tests.
class Ch6FileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Without an argument every call names the same "p.ch6", so a test that writes twice replaces
    // its first file.
    QString path(const QString &name = QStringLiteral("p.ch6")) const { return dir.filePath(name); }
};

TEST_F(Ch6FileTest, SavesTheDefaultPlanAndTheSmallerFamilyOverride)
{
    ChannelPlan plan = ChannelPlan::defaults();
    ASSERT_TRUE(Ch6File::save(path(), plan, false));
    // The default plan is one "CH--" channel and is announced as one channel. Each channel line
    // starts with its number and ends with "PAL/BG"; neither is one of the eleven fields in
    // between.
    EXPECT_EQ(readAll(path()),
              kHead
                  + "CHANNEL6(CH--,PAL,FM,5.50,1,1)\r\nORDER(1)\r\n[CHANNELS_OFFSET]\r\n"
                    "1,CH--,47.75,50.50,0.0,8.0,ON,DIGITAL,6875,DVB,QAM16,AUTO,PAL/BG\r\n");

    // The second save passes true for the smaller family. Whatever the plan holds for symbol rate,
    // annex, modulation and attenuator, both lines come out as 6875, DVB, QAM64, AUTO, while the
    // first seven fields keep their own values.
    plan.channels = {channelOf({"C21", "471.25", "474.00", "0.0", "8.0", "ON", "DIGITAL", "5057",
                                "B", "QAM256", "40 dB"}),
                     channelOf({"C22", "479.25", "482.00", "0.0", "8.0", "OFF", "ANALOG", "1000",
                                "C", "QAM128", "60 dB"})};
    plan.channelCount = 2;
    ASSERT_TRUE(Ch6File::save(path(), plan, true));
    const QByteArray saved = readAll(path());
    // Only the channel lines are checked here; the header was pinned by the first save.
    EXPECT_TRUE(
        saved.contains("1,C21,471.25,474.00,0.0,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO,PAL/BG\r\n"));
    EXPECT_TRUE(
        saved.contains("2,C22,479.25,482.00,0.0,8.0,OFF,ANALOG,6875,DVB,QAM64,AUTO,PAL/BG\r\n"));
}

TEST_F(Ch6FileTest, SavedPlanLoadsBackIdentical)
{
    ChannelPlan plan;
    // The trailing spaces in both names and the odd numbers below only survive if load keeps texts
    // as written and does not reformat them.
    plan.name = QStringLiteral("C21  "); // the name box may keep its padding
    plan.audioMode = QStringLiteral("AM");
    plan.audioFrequency = QStringLiteral("6.50");
    plan.channels = {Channel::defaults(),
                     channelOf({"E5", "175.25", "177.50", "-1.25", "7.0", "OFF", "ANALOG", "6875",
                                "C", "QAM256", "40 dB"}),
                     channelOf({"a_- ", "863.00", "865.75", "2.0", "0.3", "ON", "DIGITAL", "7200",
                                "B", "QAM64", "0 dB"})};
    plan.channelCount = 3;
    ASSERT_TRUE(Ch6File::save(path(), plan, false));

    ChannelPlan loaded;
    // Zeroed first, so the equality below proves that load read the count of 3 from the file.
    loaded.channelCount = 0;
    EXPECT_TRUE(Ch6File::load(path(), loaded));
    EXPECT_EQ(loaded, plan);
}

TEST_F(Ch6FileTest, SaveThatCannotWriteReportsIt)
{
    // save does not create the missing folder; it reports the failed write with false.
    EXPECT_FALSE(Ch6File::save(dir.filePath(QStringLiteral("missing/p.ch6")),
                               ChannelPlan::defaults(), false));
}

struct LoadCase
{
    const char *name;
    QByteArray body; // after the "CHANNEL PLAN(1)" line, "\n" line ends
    bool ok;
    // Expected channelCount after load, and also the expected size of channels, because load sizes
    // the list to the announced count.
    int count;
    QList<QStringList> channels; // expected fields of channels 1.. (empty list: empty channel)
};

// Test lists name a case by its name, not by its bytes.
void PrintTo(const LoadCase &c, std::ostream *out)
{
    *out << c.name;
}

// The temporary-file fixture, run once for each LoadCase listed below.
class Ch6LoadTest : public Ch6FileTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(Ch6LoadTest, Loads)
{
    const LoadCase &c = GetParam();
    writeAll(path(), kHead + crlf(c.body));
    ChannelPlan plan;
    // Zero before the load, so the failing cases can show whether load changed the count;
    // "NoHeaderKeepsTheCallersCount" expects this same 0.
    plan.channelCount = 0;
    EXPECT_EQ(Ch6File::load(path(), plan), c.ok);
    EXPECT_EQ(plan.channelCount, c.count);
    // ASSERT stops the test here, so the loop below never reads past a list that came out too
    // short.
    ASSERT_EQ(plan.channels.size(), c.count);
    for (int i = 0; i < c.channels.size(); ++i)
        EXPECT_EQ(plan.channels.at(i), channelOf(c.channels.at(i))) << "channel " << i + 1;
}

// A complete channel line with 13 fields. Its leading number is not checked: three copies all say
// 1 and still fill channels 1 to 3, and a line numbered 7 fills channel 1.
const QByteArray kC1 = "1,C1,100.00,102.25,0.0,7.0,ON,DIGITAL,6875,DVB,QAM16,AUTO,PAL/BG\n";
const QStringList kC1Fields
    = {"C1", "100.00", "102.25", "0.0", "7.0", "ON", "DIGITAL", "6875", "DVB", "QAM16", "AUTO"};

// The case names become test names through the lambda at the end, so each must be a valid
// identifier. Worked results: five channels announced but three present gives false and five
// channels, the last two empty; nine commas give nine fields, with the last two empty;
// "3,C5,100.00" has too few commas and is skipped without being counted; extra header values and
// extra channel fields are ignored.
INSTANTIATE_TEST_SUITE_P(
    Ch6File, Ch6LoadTest,
    ::testing::Values(
        LoadCase {"FiveAnnouncedThreePresent",
                  "CHANNEL6(X,PAL,AM,6.50,5,1)\nORDER(1)\n[CHANNELS_OFFSET]\n" + kC1 + kC1 + kC1,
                  false,
                  5,
                  {kC1Fields, kC1Fields, kC1Fields, {}, {}}},
        LoadCase {
            "NineCommasFillNineFields",
            "CHANNEL6(X,PAL,FM,5.50,1,1)\n[CHANNELS_OFFSET]\n"
            "7,C12,191.25,194.50,0.0,8.0,OFF,ANALOG,6875,DVB\n",
            true,
            1,
            {{"C12", "191.25", "194.50", "0.0", "8.0", "OFF", "ANALOG", "6875", "DVB", "", ""}}},
        LoadCase {"ShortLineIsSkipped",
                  "CHANNEL6(X,PAL,FM,5.50,2,1)\n[CHANNELS_OFFSET]\n" + kC1 + "3,C5,100.00\n" + kC1,
                  true,
                  2,
                  {kC1Fields, kC1Fields}},
        LoadCase {"ExtraFieldsAreIgnored",
                  "CHANNEL6(X,PAL,FM,5.50,1,1,9,9)\n[CHANNELS_OFFSET]\n"
                  "1,C1,100.00,102.25,0.0,7.0,ON,DIGITAL,6875,DVB,QAM16,AUTO,PAL/BG,x,y\n",
                  true,
                  1,
                  {kC1Fields}},
        LoadCase {"CountNotANumber",
                  "CHANNEL6(X,PAL,FM,5.50,2x,1)\n[CHANNELS_OFFSET]\n" + kC1 + kC1,
                  false,
                  0,
                  {}},
        LoadCase {"CountTooLargeToHold",
                  "CHANNEL6(X,PAL,FM,5.50,99999999999,1)\n[CHANNELS_OFFSET]\n" + kC1,
                  false,
                  0,
                  {}},
        LoadCase {"NoChannels", "CHANNEL6(X,PAL,FM,5.50,0,1)\n[CHANNELS_OFFSET]\n", true, 0, {}},
        LoadCase {"NoHeaderKeepsTheCallersCount", "[CHANNELS_OFFSET]\n" + kC1, false, 0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Ch6FileTest, HeaderFieldsAndTheLineLimit)
{
    // An unknown audio mode leaves the current choice; the other fields are taken verbatim.
    writeAll(path(), kHead + crlf("CHANNEL6( ab ,PAL,SSB,x.y,1,1)\n[CHANNELS_OFFSET]\n" + kC1));
    // A default-constructed plan, whose audio mode the test expects to be "FM". The unknown "SSB"
    // leaves it at that, while the name keeps its spaces.
    ChannelPlan plan;
    EXPECT_TRUE(Ch6File::load(path(), plan));
    EXPECT_EQ(plan.name, QStringLiteral(" ab "));
    EXPECT_EQ(plan.audioMode, QStringLiteral("FM"));
    EXPECT_EQ(plan.audioFrequency, QStringLiteral("x.y"));

    // 250 channels announced and present: reading stops after line 201 with 194 channels read.
    QByteArray body = "CHANNEL6(X,PAL,FM,5.50,250,1)\nORDER(1)\n[CHANNELS_OFFSET]\n";
    // Worked count: 4 banner lines plus the CHANNEL6, ORDER and section lines make 7, so 201 lines
    // leave room for 194 channel lines out of the 250.
    for (int i = 0; i < 250; ++i)
        body += kC1;
    writeAll(path(), kHead + crlf(body));
    EXPECT_FALSE(Ch6File::load(path(), plan));
    // The announced count is kept even though the read stopped early, so index 193 (channel 194)
    // is the last one filled and index 194 onward stays empty.
    EXPECT_EQ(plan.channelCount, 250);
    EXPECT_EQ(plan.channels.at(193), channelOf(kC1Fields));
    EXPECT_EQ(plan.channels.at(194), Channel());

    // A file that cannot be opened leaves the plan as it was.
    const ChannelPlan before = plan;
    EXPECT_FALSE(Ch6File::load(dir.filePath(QStringLiteral("none.ch6")), plan));
    EXPECT_EQ(plan, before);
}

TEST_F(Ch6FileTest, LongLinesArriveInPieces)
{
    // 79 characters, then the rest as a line of its own: here one with enough commas to count.
    QByteArray longLine = kC1.chopped(1) + ",";
    // The copy of kC1 without its "\n" plus a comma is 65 characters, so 14 x's bring the line to
    // 79. The first piece then loads as channel 1 with kC1's fields, and the rest, starting
    // "x,P2", becomes channel 2.
    longLine += QByteArray(79 - longLine.size(), 'x') + "x,P2,,,,,,,,,\n";
    writeAll(path(),
             kHead + crlf("CHANNEL6(X,PAL,FM,5.50,2,1)\n[CHANNELS_OFFSET]\n" + longLine + kC1));
    ChannelPlan plan;
    // With two channels announced, the two pieces of the long line already supply both.
    EXPECT_TRUE(Ch6File::load(path(), plan));
    EXPECT_EQ(plan.channels.at(0), channelOf(kC1Fields));
    EXPECT_EQ(plan.channels.at(1), channelOf({"P2", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(Ch6FileTest, RecognisesAChannelPlanFileByItsFirst201Lines)
{
    // Writes 250 "#" lines with the section marker on the given line (1-based), then asks whether
    // the file counts as a channel plan; only markers within the first 201 lines are found.
    const auto fileWithSectionAt = [&](int line) {
        QByteArray text;
        for (int i = 1; i <= 250; ++i)
            text += i == line ? "[CHANNELS_OFFSET]\r\n" : "#\r\n";
        writeAll(path(), text);
        return Ch6File::isChannelPlanFile(path());
    };
    EXPECT_FALSE(fileWithSectionAt(220));
    EXPECT_TRUE(fileWithSectionAt(201));
    EXPECT_FALSE(Ch6File::isChannelPlanFile(dir.filePath(QStringLiteral("none.ch6"))));
}

TEST(FieldCheck, AcceptsAndRefuses)
{
    struct Case
    {
        const char *text;
        int column;
        int code;
    };
    // checkField returns 0 for an accepted text and a code for each column otherwise. The edges
    // pinned here: names of at most four letters, digits, '-', '_' or space, never empty;
    // frequencies from 5 to 863; offsets from -2 to 2; bandwidth from 0.3 to 9.9; symbol rate at
    // least 1000 with digits only; the status column accepts anything.
    const Case cases[] = {
        {"C1", ColName, 0},    {"E-2_", ColName, 0},      {"a b", ColName, 0},
        {"", ColName, -33},    {"ABCDE", ColName, -33},   {"C.1", ColName, -33},
        {"Ñ", ColName, -33},   {"863", ColFAnlg, 0},      {"863.01", ColFDig, -34},
        {"5", ColFDig, 0},     {"4.99", ColFAnlg, -34},   {"1.2.3", ColFAnlg, -34},
        {"", ColFDig, -34},    {"1e2", ColFDig, -34},     {"2", ColOffset, 0},
        {"-2", ColOffset, 0},  {"2.01", ColOffset, -213}, {"..", ColOffset, -213},
        {"0.3", ColBW, 0},     {"9.9", ColBW, 0},         {"0.29", ColBW, -43},
        {"8.0.0", ColBW, -43}, {"7200", ColSR, 0},        {"999", ColSR, -71},
        {"1000", ColSR, 0},    {"68 75", ColSR, -71},     {"anything", ColStatus, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkField(QString::fromUtf8(c.text), c.column), c.code)
            << c.text << " in column " << c.column;
}

TEST(FieldCheck, KeysTypedAskTheRuleTheCellIsCheckedBy)
{
    const struct
    {
        int column;
        char typed;
        bool letThrough;
        const char *text;
        int code;
    } cases[] = {
        {ColName, '.', false, "A.B", -33},  {ColName, '-', true, "A-B", 0},
        {ColOffset, '-', true, "-1.5", 0},  {ColFDig, '-', false, "-5", -34},
        {ColBW, '.', true, "7.5", 0},
    };
    // The keystroke filter and the cell check must agree: a key it lets through yields a text
    // checkField accepts, and a refused key gives a text it refuses.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isTypedCharacter(QLatin1Char(c.typed), c.column), c.letThrough);
        EXPECT_EQ(checkField(QString::fromLatin1(c.text), c.column), c.code);
    }
}

TEST(FieldCheck, FormatsCanonicalTexts)
{
    struct Case
    {
        const char *text;
        int column;
        const char *formatted;
    };
    // Frequencies are formatted with two decimals, bandwidth and offset with one, and other
    // columns are kept as they are. For offsets, 1.25 becomes 1.3, and both 0.04 and -0.04 become
    // "0.0" with no minus sign.
    const Case cases[] = {
        {"474", ColFDig, "474.00"}, {"47.7", ColFAnlg, "47.70"}, {"7", ColBW, "7.0"},
        {"1.25", ColOffset, "1.3"}, {"0.04", ColOffset, "0.0"},  {"-0.04", ColOffset, "0.0"},
        {"6875", ColSR, "6875"},    {"C1", ColName, "C1"},       {"QAM64", ColMod, "QAM64"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatField(QString::fromUtf8(c.text), c.column), QString::fromUtf8(c.formatted))
            << c.text;
}

TEST(ChannelPlanModel, CoupledFrequencies)
{
    EXPECT_EQ(Channel::defaults().field(ColFAnlg), QStringLiteral("47.75"));
    // With true the first argument is the digital frequency and the analogue one is returned. In
    // these cases the gap is half the bandwidth less 1.25: 2.75 for 8.0 and 2.25 for 7.0.
    EXPECT_EQ(ChannelFrequency::otherFrequency("50.50", "8.0", true), QStringLiteral("47.75"));
    EXPECT_EQ(ChannelFrequency::otherFrequency("47.75", "8.0", false), QStringLiteral("50.50"));
    EXPECT_EQ(ChannelFrequency::otherFrequency("100.00", "7.0", false), QStringLiteral("102.25"));
}

TEST(ChannelPlanModel, FieldsInUse)
{
    const Channel digital = Channel::defaults();
    Channel analog = digital;
    analog.field(ColMode) = QStringLiteral("ANALOG");
    Channel off = digital;
    off.field(ColStatus) = QStringLiteral("OFF");

    const auto inUse = [](const Channel &channel, bool smaller) {
        QString marks;
        // Relies on the columns from ColName to ColAtt being consecutive; the loop produces one
        // mark per column in the order of the legend line.
        for (int column = ColName; column <= ColAtt; ++column)
            marks += isFieldInUse(channel, column, smaller) ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    };
    //                                    N A D O B S M R X Q T
    EXPECT_EQ(inUse(digital, false), QStringLiteral("x.xxxxxxxxx"));
    // An analogue channel uses only the analogue frequency, not the digital one, and none of the
    // four digital receiver settings. An OFF channel keeps only its status, and the smaller family
    // never uses the last four columns.
    EXPECT_EQ(inUse(analog, false), QStringLiteral("xx.xxxx...."));
    EXPECT_EQ(inUse(off, false), QStringLiteral(".....x....."));
    EXPECT_EQ(inUse(digital, true), QStringLiteral("x.xxxxx...."));
    EXPECT_EQ(inUse(off, true), QStringLiteral(".....x....."));
}

} // namespace
