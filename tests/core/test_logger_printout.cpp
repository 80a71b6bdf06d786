// The print file of a datalogger, byte for byte: the title box, the header, the measurement
// table of each logger type, and the key rules of the header scan.

#include "link/TextFile.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerPrintout.h"
#include "tests/support/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LoggerPrintout;

namespace {

// The expected printout is written here as it looks; the file holds the code page 437 bytes of
// the box characters and CR LF line ends.
QByteArray cp437Lines(const char *drawn)
{
    // Each drawn box glyph is paired with the byte the print file holds for it. Only these eleven
    // glyphs are mapped; every other character of an expected printout is plain text.
    static const QList<std::pair<QString, char>> boxes = {
        {QStringLiteral("┌"), '\xDA'}, {QStringLiteral("┬"), '\xC2'}, {QStringLiteral("┐"), '\xBF'},
        {QStringLiteral("├"), '\xC3'}, {QStringLiteral("┼"), '\xC5'}, {QStringLiteral("┤"), '\xB4'},
        {QStringLiteral("└"), '\xC0'}, {QStringLiteral("┴"), '\xC1'}, {QStringLiteral("┘"), '\xD9'},
        {QStringLiteral("│"), '\xB3'}, {QStringLiteral("─"), '\xC4'},
    };
    QByteArray bytes;
    // Each character first takes its Latin-1 byte, and the inner loop replaces that byte when the
    // character is one of the box glyphs. The expected text therefore must not hold any other
    // non-ASCII character.
    for (const QChar c : QString::fromUtf8(drawn)) {
        char byte = c.toLatin1();
        for (const auto &[box, code] : boxes)
            if (c == box.at(0))
                byte = code;
        bytes += byte;
    }
    // The conversion runs first and the line ends are widened last, so every '\n' of the raw
    // string becomes CR LF. This includes the newline after the bottom border, so a printout ends
    // with CR LF.
    return bytes.replace("\n", "\r\n");
}

// The three banner lines that open the logs of the first two tests, ahead of their header keys.
const QByteArray kBanner
    = lines({"#=====================================", "KAVIRO Veltano S:    PC REMOTE PROGRAM",
             "#====================================="});

// Each test gets its own temporary folder, removed when the fixture is destroyed. The in.log and
// print.txt files of one test cannot meet another test's files.
class PrintoutTest : public ::testing::Test
{
protected:
    // Puts a bare file name inside the test's temporary folder.
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // Formats a .log file of the given text; the result and the print file's bytes.
    std::pair<int, QByteArray> format(const QByteArray &log, int model)
    {
        // The log is written before the call, and print.txt is read back whatever the result. A
        // failing call is then seen as the bytes it left behind.
        writeAll(path(QStringLiteral("in.log")), log);
        const int result = FormatLoggerPrintout(path(QStringLiteral("in.log")),
                                                path(QStringLiteral("print.txt")), model);
        return {result, readAll(path(QStringLiteral("print.txt")))};
    }

    QTemporaryDir folder;
};

// Model 40 prints with the log's own device name in the title. Each data row drops the running
// number and keeps the twelve values of type 3 in their order. "MULTIPLEX-NORTH" is cut to the ten
// characters of a cell, giving "MULTIPLEX-". The TIME line still reads 09:15:30 although the
// location holds "TIME".
TEST_F(PrintoutTest, DigitalLoggerOfTwoChannels)
{
    // The location holds another key ("TIME"); the second channel's name is longer than a cell;
    // the log right-aligns its values and the table shows them left-aligned.
    const QByteArray log = kBanner
        + lines({"DEVICE=KAVIRO-12 VELTANO/S", "LOGGER NUMBER=7", "LOCATION=BARCELONA TIME TOWER",
                 "AUDIO CARRIER SIGNAL=FM", "UNITS=dBuV", "TIME=09:15:30", "DATE=14/03/2024",
                 "AUDIO FREQUENCY=5.50", "THRESHOLD LEVEL=OFF", "LOGGER TYPE=3", "CHANNEL PLAN=C21",
                 "CHANNEL NUMBER=2", "[MEASURES]", "LOGGER=2",
                 "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,LEVEL,"
                 "  V/A,  C/N,CHANNEL POWER,  MER",
                 "     1,   CH21,   474.00,     8.00, -1.25,     QAM64,  DVB,      6875,     ,"
                 "     ,     ,           65,   34",
                 "     2,MULTIPLEX-NORTH,   175.25,     7.00,  0.00,          ,     ,          ,"
                 "   71,   12,  >48,             ,     "});
    // The title is padded to the 32 columns inside the box: a space, the 30 characters of
    // "KAVIRO-12 VELTANO/S:DATALOGGER", then one space.
    const QByteArray expected = cp437Lines(
        R"(┌────────────────────────────────┐
│ KAVIRO-12 VELTANO/S:DATALOGGER │
└────────────────────────────────┘
LOGGER NUMBER=7     LOCATION=BARCELONA TIME TOWER
DATE=14/03/2024     TIME=09:15:30
CHANNEL PLAN=C21   CHANNEL NUMBER=2 
UNITS=dBuV
THRESHOLD LEVEL=OFF
[MEASURES]
┌──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐
│CHANNEL   │FREQUENCY │BW        │OFFSET    │MOD       │ANNEX     │S.R.      │LEVEL     │V/A       │C/N       │CHAN.POWER│MER       │
├──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┤
│CH21      │474.00    │8.00      │-1.25     │QAM64     │DVB       │6875      │          │          │          │65        │34        │
├──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┼──────────┤
│MULTIPLEX-│175.25    │7.00      │0.00      │          │          │          │71        │12        │>48       │          │          │
└──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘
)");
    const auto [result, printed] = format(log, 40);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(printed, expected);
    // Three title lines plus six header lines come before the table, so the table starts at index
    // 9. Its seven lines are the top border, the column titles, a separator, row one, a separator,
    // row two and the bottom border. Twelve cells of 10 characters, each with a bar before it,
    // plus the closing bar give 12 × 11 + 1 = 133.
    const QByteArrayList table = printed.split('\n').mid(9, 7);
    for (const QByteArray &line : table)
        EXPECT_EQ(line.size(), 133 + 1) << "133 characters and the CR";
}

TEST_F(PrintoutTest, LevelsOnlyLoggerOfTheOtherModels)
{
    // Type 0: six columns, channel power from the eighth value. Any model code outside the six
    // titles the printout as the smaller family's first model.
    const QByteArray log = kBanner
        + lines({"DEVICE=KAVIRO-6 VELTANO/S", "LOGGER NUMBER=2",
                 "LOCATION=", "AUDIO CARRIER SIGNAL=AM", "UNITS=dBmV", "TIME=08:05:00",
                 "DATE=02/11/2023", "AUDIO FREQUENCY=6.00", "THRESHOLD LEVEL=-20", "LOGGER TYPE=0",
                 "CHANNEL PLAN=TDT", "CHANNEL NUMBER=4", "[MEASURES]", "LOGGER=3",
                 "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,LEVEL,  V/A,  C/N,CHANNEL POWER,"
                 "C/N DIGITAL",
                 "     1,   C25 ,   506.00,     8.00,  0.00,     ,     ,     ,            1,    "
                 "       ",
                 "     2,   E5  ,   175.25,     7.00,  0.00,  <50,     ,     ,             ,    "
                 "       ",
                 "     4,   C60 ,   786.00,     8.00,  0.00,     ,     ,     ,          >60,    "
                 "       "});
    // The title "KAVIRO-6 VELTANO/S:DATALOGGER" is 29 characters, one shorter than in the first
    // test. It therefore gets two trailing spaces to fill the same 32 columns.
    const QByteArray expected = cp437Lines(
        R"(┌────────────────────────────────┐
│ KAVIRO-6 VELTANO/S:DATALOGGER  │
└────────────────────────────────┘
LOGGER NUMBER=2     LOCATION=
DATE=02/11/2023     TIME=08:05:00
CHANNEL PLAN=TDT   CHANNEL NUMBER=4 
UNITS=dBmV
THRESHOLD LEVEL=-20
[MEASURES]
┌──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐
│CHANNEL   │FREQUENCY │BW        │OFFSET    │LEVEL     │CHAN.POWER│
├──────────┼──────────┼──────────┼──────────┼──────────┼──────────┤
│C25       │506.00    │8.00      │0.00      │          │1         │
├──────────┼──────────┼──────────┼──────────┼──────────┼──────────┤
│E5        │175.25    │7.00      │0.00      │<50       │          │
├──────────┼──────────┼──────────┼──────────┼──────────┼──────────┤
│C60       │786.00    │8.00      │0.00      │          │>60       │
└──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘
)");
    // Model 99 is not one of the six codes, so the title uses the name of the smaller family's
    // first model. That is the name deviceName(0) gives in the code page test.
    const auto [result, printed] = format(log, 99);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(printed, expected);
}

TEST(PrintoutTable, ColumnsOfEachLoggerType)
{
    // Values named after their place in the .log line (running number dropped).
    QList<QByteArray> values;
    // Each value is padded with spaces on both sides, so a matching cell also shows that values
    // are trimmed before they are placed.
    for (int i = 0; i < 13; ++i)
        values << "  v" + QByteArray::number(i) + ' ';
    struct Case
    {
        int type;
        QByteArrayList cells;
    };
    // Each logger type picks its own subset of the thirteen values. Types 0 and 2 share the same
    // six columns, and type 1 skips v4 to v6.
    const std::vector<Case> cases = {
        {1, {"v0", "v1", "v2", "v3", "v7", "v8", "v9", "v10", "v11"}},
        {3, {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11"}},
        {4, {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12"}},
        {0, {"v0", "v1", "v2", "v3", "v4", "v7"}},
        {2, {"v0", "v1", "v2", "v3", "v4", "v7"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const qsizetype width = 11 * c.cells.size() + 1; // 100, 133, 144, 67, 67
        // The data line starts with a bar byte, and each cell adds the value padded to 10
        // characters and a closing bar.
        QByteArray expected = "\xB3";
        for (const QByteArray &cell : c.cells)
            expected += cell.leftJustified(10) + '\xB3';
        QBuffer data;
        data.open(QIODevice::WriteOnly);
        WriteTableLine(DataLine, c.type, data, values);
        EXPECT_EQ(data.data(), expected + "\r\n");
        // The width plus two bytes for CR LF. For type 1 this is 100 + 2 = 102.
        EXPECT_EQ(data.data().size(), width + 2);

        // Borders and separators: the junctions under the bars of the data line.
        for (const auto &[kind, left, junction, right] :
             {std::tuple {TopBorder, '\xDA', '\xC2', '\xBF'},
              std::tuple {Separator, '\xC3', '\xC5', '\xB4'},
              std::tuple {BottomBorder, '\xC0', '\xC1', '\xD9'}}) {
            QBuffer border;
            border.open(QIODevice::WriteOnly);
            // Borders carry no values, so this call passes only the kind, the type and the device.
            WriteTableLine(kind, c.type, border);
            // A border is derived from the expected data line. The bars become junctions, the two
            // ends become corners, and every other byte becomes a horizontal line. This works
            // because the cell text here is ASCII, so no text byte equals a box byte.
            QByteArray drawn = expected;
            drawn.replace('\xB3', junction);
            drawn.front() = left;
            drawn.back() = right;
            for (char &byte : drawn)
                if (byte != left && byte != junction && byte != right)
                    byte = '\xC4';
            EXPECT_EQ(border.data(), drawn + "\r\n") << kind;
        }
    }

    // A short data line leaves the missing cells empty; a value is text, never a format.
    QBuffer data;
    data.open(QIODevice::WriteOnly);
    // Type 1 has nine cells and only two values are given, so seven empty cells follow. The "  1"
    // value is trimmed to "1".
    WriteTableLine(DataLine, 1, data, {"%s%n%d", "  1"});
    EXPECT_EQ(data.data(),
              "\xB3%s%n%d    \xB3"
              "1         "
                  + QByteArray("\xB3          ").repeated(7) + "\xB3\r\n");
    // An unknown kind writes nothing.
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    WriteTableLine(7, 3, none, values);
    EXPECT_TRUE(none.data().isEmpty());
}

TEST(PrintoutHeader, KeyRules)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        Header expected;
    };
    // Starts from a default Header and applies one setter, so each case lists only the fields it
    // expects to differ from the defaults.
    const auto header = [](auto set) {
        Header h;
        set(h);
        return h;
    };
    // 201 lines without a key, the most that the header scan passes over before a later key is
    // still read.
    const QByteArray junk = QByteArray("JUNK\n").repeated(201);
    const std::vector<Case> cases = {
        {"a location holding an earlier key is a location", "LOCATION=TIME SQUARE\n",
         header([](Header &h) { h.location = "TIME SQUARE"; })},
        {"a location holding the first key is a location", "LOCATION=LOGGER NUMBER 2\n",
         header([](Header &h) { h.location = "LOGGER NUMBER 2"; })},
        {"a key inside a line is no key", "MY TIME IS=12:00\nUNITS OF TIME=dBm\n",
         header([](Header &h) { h.units = "dBm"; })},
        {"a key without '=' gives an empty value", "UNITS dBuV\nDATE=1/1/2000\n",
         header([](Header &h) { h.date = "1/1/2000"; })},
        {"numbers are the value's leading integer",
         "LOGGER NUMBER= 12abc\nCHANNEL NUMBER=-3\nLOGGER TYPE=x4\n", header([](Header &h) {
             // Only the leading integer " 12" is taken as the number, while the text keeps the
             // value exactly as written. "x4" has no leading integer, so the logger type keeps its
             // default.
             h.loggerNumber = 12;
             h.loggerNumberText = " 12abc";
             h.channelNumber = -3;
         })},
        {"texts are cut to their sizes",
         "LOCATION=" + QByteArray(120, 'L') + "\nTHRESHOLD LEVEL=" + QByteArray(30, 'T') + '\n',
         header([](Header &h) {
             // 120 characters of location are cut to 99, and 30 of threshold to 19.
             h.location = QByteArray(99, 'L');
             h.threshold = QByteArray(19, 'T');
         })},
        {"the column line ends the header",
         "UNITS=dBuV\nNUMBER,CHANNEL,FREQUENCY,BANDWIDTH\nTIME=late\n",
         header([](Header &h) { h.units = "dBuV"; })},
        {"201 unknown lines are passed over", junk + "CHANNEL PLAN=C21\n",
         header([](Header &h) { h.channelPlan = "C21"; })},
        {"the next unknown line ends the header", junk + "JUNK\nCHANNEL PLAN=C21\n", Header()},
        {"the header is looked for in 202 lines, known or not",
         QByteArray("UNITS=dBm\n").repeated(202) + "CHANNEL PLAN=C21\n",
         header([](Header &h) { h.units = "dBm"; })},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are first read as a log and then scanned for the header, the same path the
        // printout takes.
        const Header h = headerOf(LoggerFile::readLog(c.text));
        // The ten fields are compared one by one, so a failure names the field that differs.
        EXPECT_EQ(h.loggerNumber, c.expected.loggerNumber);
        EXPECT_EQ(h.loggerNumberText, c.expected.loggerNumberText);
        EXPECT_EQ(h.location, c.expected.location);
        EXPECT_EQ(h.time, c.expected.time);
        EXPECT_EQ(h.date, c.expected.date);
        EXPECT_EQ(h.units, c.expected.units);
        EXPECT_EQ(h.threshold, c.expected.threshold);
        EXPECT_EQ(h.channelPlan, c.expected.channelPlan);
        EXPECT_EQ(h.channelNumber, c.expected.channelNumber);
        EXPECT_EQ(h.loggerType, c.expected.loggerType);
    }
}

TEST_F(PrintoutTest, FilesThatCannotBeUsed)
{
    // A readable log for the calls that fail on the output side instead.
    writeAll(path(QStringLiteral("in.log")), lines({"LOGGER NUMBER=1"}));
    // A log that cannot be read still empties the print file: an older printout of that number
    // must not be printed in its place.
    writeAll(path(QStringLiteral("print.txt")), "stale");
    EXPECT_EQ(FormatLoggerPrintout(path(QStringLiteral("missing.log")),
                                   path(QStringLiteral("print.txt")), 44),
              -1);
    EXPECT_TRUE(readAll(path(QStringLiteral("print.txt"))).isEmpty());
    // The print file's folder does not exist, so it cannot be opened and the call returns -1.
    EXPECT_EQ(FormatLoggerPrintout(path(QStringLiteral("in.log")),
                                   path(QStringLiteral("no/such/folder/print.txt")), 44),
              -1);
    // A print file that cannot be written whole is no success.
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        // Writes to /dev/full fail for lack of space, so the printout cannot be written whole. The
        // check runs only where that device exists.
        EXPECT_EQ(
            FormatLoggerPrintout(path(QStringLiteral("in.log")), QStringLiteral("/dev/full"), 44),
            -1);
    }
}

TEST_F(PrintoutTest, MeasurementLinesAsTheyCome)
{
    // Fields are read as the viewer reads them: empty fields fold into one separator, a field is
    // trimmed before it is held to 19 characters, and the first field is the running number even
    // after a leading comma; a line without a comma makes no row.
    const QByteArray log
        = lines({"LOGGER TYPE=5", "NUMBER,CHANNEL,FREQUENCY", "1,A,,B,C,D,E,F,G,H", "",
                 "no values here", "2,                  XY,2,3,4,5,6,7", ",3,K,L"});
    // The log has no banner and only the logger type as a header key. Type 5 prints the same six
    // columns as type 0: v0 to v4 and v7.
    const auto [result, printed] = format(log, 44);
    EXPECT_EQ(result, 0);
    // Index 3 is row one, index 5 is row two and index 7 is row three, with separators between
    // them. The empty line and "no values here" make no rows. That gives nine table lines plus the
    // empty piece after the last '\n'.
    const QByteArrayList table = printed.split('\n').mid(9);
    ASSERT_EQ(table.size(), 9 + 1);
    const auto row = [](const QByteArrayList &cells) {
        QByteArray line = "\xB3";
        for (const QByteArray &cell : cells)
            line += cell.leftJustified(10) + '\xB3';
        // Splitting at '\n' leaves the CR on each line, so the expected row ends with it.
        return line + '\r';
    };
    // ",," folds into one separator, so B is the second value. H lands in the sixth column as the
    // eighth value.
    EXPECT_EQ(table.at(3), row({"A", "B", "C", "D", "E", "H"}));
    // The padded XY field is over 19 characters with its spaces. Trimming first keeps "XY" whole,
    // and the row has no eighth value, so the last cell is empty.
    EXPECT_EQ(table.at(5), row({"XY", "2", "3", "4", "5", ""}));
    // After the leading comma, "3" is taken as the running number, so K and L fill the first two
    // cells.
    EXPECT_EQ(table.at(7), row({"K", "L", "", "", "", ""}));

    // A line longer than any buffer is one row.
    const QByteArray longLine = "1," + QByteArray(400, 'N') + ",5";
    const QByteArrayList longTable
        = format(lines({"NUMBER,CHANNEL,FREQUENCY", longLine}), 44).second.split('\n').mid(9);
    // Top border, column titles, separator, the single row and the bottom border, plus the empty
    // tail.
    ASSERT_EQ(longTable.size(), 5 + 1);
    EXPECT_EQ(longTable.at(3), row({QByteArray(10, 'N'), "5", "", "", "", ""}));
}

TEST(PrintoutText, CodePage437)
{
    // These are the same box bytes that cp437Lines writes for the expected printouts, read back as
    // the glyphs.
    EXPECT_EQ(fromCp437("\xDA\xC4\xC2\xBF\xB3\xC3\xC5\xB4\xC0\xC1\xD9"),
              QStringLiteral("┌─┬┐│├┼┤└┴┘"));
    EXPECT_EQ(fromCp437("A z~\x80\x82\xE1\xF8\xFE\xFF"), QStringLiteral("A z~Çéß°■\u00A0"));
    // NUL reads as a space, while tab, CR and LF stay control characters and the other control
    // bytes read as glyphs.
    EXPECT_EQ(fromCp437(QByteArray("\x00\x01\t\r\n\x7F", 6)), QStringLiteral(" ☺\t\r\n⌂"));
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    const QString drawn = fromCp437(all);
    ASSERT_EQ(drawn.size(), 256);
    // NUL gives the same space as byte 0x20, so 256 bytes give 255 distinct characters.
    EXPECT_EQ(QSet<QChar>(drawn.begin(), drawn.end()).size(), 256 - 1)
        << "only NUL and blank share";
    // Two model codes and the device names they give.
    EXPECT_EQ(deviceName(42), "KAVIRO-12/VELTANO");
    EXPECT_EQ(deviceName(0), "KAVIRO-6 VELTANO/S");
}

} // namespace
