// The .log reader of the viewers, the row mapping of both families, writing the location back
// and the CSV export.

#include "loggers/LoggerFile.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LoggerFile;

// Makes gtest print QString values in failure messages as quoted text. It is marked maybe_unused
// because only gtest's own lookup calls it.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Builds the header of a .log file with CRLF line ends. The DEVICE line is written only when a
// device is given, and the channel count goes into both CHANNEL NUMBER and LOGGER. The text ends
// with the measurement title line, after which the rows begin.
QByteArray head(const QByteArray &device, int type, int channels)
{
    QByteArray text = "#=====================================\r\n"
                      "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                      "#=====================================\r\n";
    if (!device.isEmpty())
        text += "DEVICE=" + device + "\r\n";
    text += "LOGGER NUMBER=7\r\nLOCATION=Roof\r\nAUDIO CARRIER SIGNAL=FM\r\nUNITS=dBuV\r\n"
            "TIME=09:15:30\r\nDATE=14/03/2024\r\nAUDIO FREQUENCY=5.50\r\nTHRESHOLD LEVEL=45\r\n"
            "LOGGER TYPE="
        + QByteArray::number(type) + "\r\nCHANNEL PLAN=TV1\r\nCHANNEL NUMBER="
        + QByteArray::number(channels) + "\r\n[MEASURES]\r\nLOGGER=" + QByteArray::number(channels)
        + "\r\nNUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,LEVEL\r\n";
    return text;
}

// Builds count rows numbered from 1. The channel of row i is "C" followed by 20 + i and its level
// is 40 + i, so the first row's channel is always "C21".
QByteArray rows(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i).rightJustified(6) + ",    C" + QByteArray::number(20 + i)
            + ",   474.00,     8.00,  0.00,   " + QByteArray::number(40 + i) + "\r\n";
    return text;
}

// Reads as the larger family with model 44 unless told otherwise. The DeviceRules table shows that
// this model accepts the device line used throughout this file.
int read(const QByteArray &text, LoggerContents &contents, bool larger = true, int model = 44)
{
    return ReadLoggerText(text, familyOf(larger), model, contents);
}

} // namespace

// The user writes the location: whatever it says, the file stays readable and its other values
// stay theirs.
TEST(LoggerFileRead, KeysCountOnlyAtTheStartOfTheirLine)
{
    // Each location begins with, or holds, the name or form of another key. It must be read as the
    // location only and must not change those keys.
    for (const QByteArray location :
         {"TIME SQUARE", "DEVICE ROOM 2", "NUMBER,CHANNEL,FREQUENCY", "UNITS=dBm"}) {
        SCOPED_TRACE(location.toStdString());
        // Where the program writes it, and after every other key.
        QByteArray before = head("KAVIRO-12 LT", 2, 1) + rows(1);
        before.replace("LOCATION=Roof", "LOCATION=" + location);
        QByteArray after = head("KAVIRO-12 LT", 2, 1) + rows(1);
        // The location line is moved so that it comes after every other key and just before
        // "[MEASURES]".
        after.replace("LOCATION=Roof\r\n", "");
        after.replace("[MEASURES]", "LOCATION=" + location + "\r\n[MEASURES]");
        for (const QByteArray &text : {before, after}) {
            LoggerContents contents;
            ASSERT_EQ(read(text, contents), 0);
            EXPECT_EQ(contents.value(LocationKey), QString::fromLatin1(location));
            EXPECT_EQ(contents.value(TimeKey), "09:15:30");
            EXPECT_EQ(contents.value(UnitsKey), "dBuV");
            EXPECT_EQ(contents.loggerType, 2);
            ASSERT_EQ(contents.rows.size(), 1);
            // The number column is not kept, so column 0 of a row is its channel.
            EXPECT_EQ(contents.rows[0].value(0), "C21");
        }
    }

    QByteArray text = head("KAVIRO-12 LT", 2, 1) + rows(1);
    // The key is preceded by other text, and AUDIO FREQUENCY loses its "=". Neither line may
    // change the keys around it.
    text.replace("UNITS=dBuV", "  the UNITS=dBmV");
    text.replace("AUDIO FREQUENCY=5.50", "AUDIO FREQUENCY");
    LoggerContents contents;
    ASSERT_EQ(read(text, contents), 0);
    EXPECT_EQ(contents.value(UnitsKey), "") << "a key inside a line is no key";
    EXPECT_EQ(contents.value(AudioFrequencyKey), "") << "a key without '=' has no value";
    EXPECT_EQ(contents.value(LoggerNumberKey), "7");
    EXPECT_EQ(contents.value(ChannelPlanKey), "TV1");
}

TEST(LoggerFileRead, RowsStopAtTheAnnouncedCountOrTheLimits)
{
    struct Case
    {
        const char *name;
        int announced;
        int lines;
        qsizetype shown;
    };
    // The announced count comes from the head's LOGGER and CHANNEL NUMBER lines, where 0 means
    // read to the end. Even with no limit announced, 180 lines yield only 149 rows.
    const Case cases[] = {
        {"three announced, five lines", 3, 5, 3},
        {"none announced: to the end", 0, 5, 5},
        {"more announced than lines", 9, 2, 2},
        {"past the grid's rows", 0, 180, 149},
    };
    for (const Case &c : cases) {
        LoggerContents contents;
        ASSERT_EQ(read(head("", 2, c.announced) + rows(c.lines), contents), 0) << c.name;
        EXPECT_EQ(contents.rows.size(), c.shown) << c.name;
        EXPECT_EQ(contents.rows.value(0).value(0), "C21") << c.name;
    }

    // Reading stops after 202 lines: of 250 measurement lines only those within them count.
    LoggerContents contents;
    // There is no header here, only the title line. The rows are capped at 149 just as with a full
    // header.
    QByteArray text = "NUMBER,CHANNEL,FREQUENCY\r\n";
    ASSERT_EQ(read(text + rows(250), contents), 0);
    EXPECT_EQ(contents.rows.size(), 149);
    text = QByteArray("x\r\n").repeated(202) + text;
    EXPECT_EQ(read(text + rows(3), contents), -65) << "the title line past the limit";

    // A line longer than any buffer is one row, each field cut on its own.
    text = head("", 2, 0) + "     1," + QByteArray(300, 'N') + ",   474.00\r\n";
    ASSERT_EQ(read(text, contents), 0);
    ASSERT_EQ(contents.rows.size(), 1);
    EXPECT_EQ(contents.rows[0].value(0), QString(19, QLatin1Char('N')));
    EXPECT_EQ(contents.rows[0].value(1), "474.00");
    // The header ends at the title line: a key among the measurements is no key.
    text = head("", 2, 0) + rows(1) + "CHANNEL NUMBER=1\r\n" + rows(2);
    ASSERT_EQ(read(text, contents), 0);
    EXPECT_EQ(contents.rows.size(), 4);
    EXPECT_EQ(contents.value(ChannelNumberKey), "0");
}

TEST(LoggerFileRead, DeviceRules)
{
    struct Case
    {
        const char *name;
        QByteArray device;
        bool larger;
        int model;
        int result;
    };
    // A result of 0 means read, -65 means the device line is refused, and -100 means a file of all
    // loggers, which this reader turns down in either family. A device that names the same model
    // as the viewer is accepted even when the viewer's family is the other one.
    const Case cases[] = {
        {"own model", "KAVIRO-12 LT", true, 44, 0},
        {"another model of the family", "KAVIRO-12/VELTANO", true, 44, -65},
        {"another model of the smaller family", "KAVIRO-6 LT", false, 41, -65},
        {"the other family", "KAVIRO-6 LT", true, 42, -65},
        {"no device line", "", false, 45, 0},
        {"model not of the viewer's family", "KAVIRO-12 LT", false, 44, 0},
        {"file of all loggers", "MULTIPLE LOGGER FILE", true, 44, -100},
        {"file of all loggers, other family", "MULTIPLE LOGGER FILE", false, 45, -100},
    };
    for (const Case &c : cases) {
        LoggerContents contents;
        EXPECT_EQ(read(head(c.device, 0, 2) + rows(2), contents, c.larger, c.model), c.result)
            << c.name;
    }
    LoggerContents contents;
    // A file that cannot be opened gives the same -65 as a refused device.
    EXPECT_EQ(ReadLoggerFile(QStringLiteral("/nonexistent/x.log"), kv12Family(), 44, contents),
              -65);
    EXPECT_EQ(read(head("", 0, 0).replace("NUMBER,CHANNEL", "NUMBER;CHANNEL"), contents), -65)
        << "no measurement title line";
    EXPECT_EQ(read(head("", 0, 0), contents), 0) << "title line, no rows";
    EXPECT_TRUE(contents.rows.isEmpty());
}

// Rows of the larger family have 13 cells and rows of the smaller family 9, and neither keeps the
// number column. In the larger family's type 2, the three level values go to Level, V/A and C/N
// (cells 7 to 9), leaving the modulation cells empty. The smaller family has no modulation, annex
// or symbol-rate cells.
TEST(LoggerFileRows, MappingOfBothFamilies)
{
    const QByteArray full12 = "     1,    C21,   474.00,     8.00,  0.00,     QAM64,    C,      "
                              "6900,     ,     ,     ,           52, >32,  1.5E-7";
    const QByteArray level12 = "     2,    E05,   175.25,     7.00, -1.25,   71,   45,   48,       "
                               "      ,           ";
    const QByteArray full6 = "     3,    C22,   482.00,     8.00,  0.00,          ,     ,          "
                             ",   61,   45,   48,             , 31";
    const QByteArray level6 = "     4,    C23,   490.00,     8.00,  0.00,   55,     ,     ,       "
                              "   50,           ";
    struct Case
    {
        const char *name;
        bool larger;
        int type;
        QByteArray line;
        QStringList row;
    };
    const Case cases[] = {
        {"larger, type 4",
         true,
         4,
         full12,
         {"C21", "474.00", "8.00", "0.00", "QAM64", "C", "6900", "", "", "", "52", ">32",
          "1.5E-7"}},
        {"larger, type 3, a field past the 14 the viewer holds",
         true,
         3,
         full12 + ",extra",
         {"C21", "474.00", "8.00", "0.00", "QAM64", "C", "6900", "", "", "", "52", ">32",
          "1.5E-7"}},
        {"larger, type 2",
         true,
         2,
         level12,
         {"E05", "175.25", "7.00", "-1.25", "", "", "", "71", "45", "48", "", "", ""}},
        {"smaller, type 1",
         false,
         1,
         full6,
         {"C22", "482.00", "8.00", "0.00", "61", "45", "48", "", "31"}},
        {"smaller, type 0",
         false,
         0,
         level6,
         {"C23", "490.00", "8.00", "0.00", "55", "", "", "50", ""}},
        {"blank fields stay, adjacent commas fold",
         true,
         2,
         "1,,C24,,474.00,   ,0.00,,,60",
         {"C24", "474.00", "", "0.00", "", "", "", "60", "", "", "", "", ""}},
        {"a field over 19 characters is cut",
         false,
         0,
         "1,ABCDEFGHIJKLMNOPQRSTUVWXYZ,1",
         {"ABCDEFGHIJKLMNOPQRS", "1", "", "", "", "", "", "", ""}},
        {"a field is trimmed before it is cut",
         false,
         0,
         "1,                  XY,1",
         {"XY", "1", "", "", "", "", "", "", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FillLoggerRow(c.line, familyOf(c.larger), c.type), c.row) << c.name;
}

// In the larger family's type 3, a row with no channel power has its three modulation cells (4 to
// 6) grayed. A digital row grays nothing, and the smaller family never grays any cell.
TEST(LoggerFileRows, GrayModulationWithoutChannelPower)
{
    const QStringList analogue
        = FillLoggerRow("1,E05,175.25,7.00,0.00,  ,  ,  ,71,45,48,  ,  ", kv12Family(), 3);
    const QStringList digital
        = FillLoggerRow("1,C21,474.00,8.00,0.00,QAM64,C,6900, , , ,52,>32", kv12Family(), 3);
    for (int column = 0; column < 13; ++column) {
        const bool modulation = column >= 4 && column <= 6;
        EXPECT_EQ(isGrayCell(kv12Family(), analogue, column), modulation) << column;
        EXPECT_FALSE(isGrayCell(kv12Family(), digital, column)) << column;
    }
    const QStringList small = FillLoggerRow("1,E05,175.25,7.00,0.00,71", kv6Family(), 0);
    for (int column = 0; column < 9; ++column)
        EXPECT_FALSE(isGrayCell(kv6Family(), small, column)) << column;
}

TEST(LoggerFileWrite, LocationReplacedAndNothingLost)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("temp07.log"));
    const QByteArray original = head("KAVIRO-12 LT", 2, 2) + rows(2);
    writeAll(source, original);

    // 69 characters are written whole; the edit never gives more, and more would be cut.
    const QString location = QString(69, QLatin1Char('x'));
    const QString target = dir.filePath(QStringLiteral("copy.log"));
    ASSERT_TRUE(CopyWithLocation(source, target, location + QStringLiteral("yz")));
    QByteArray expected = original;
    expected.replace("LOCATION=Roof", "LOCATION=" + location.toLatin1());
    EXPECT_EQ(readAll(target), expected);
    EXPECT_EQ(readAll(source), original);

    // Onto itself: read whole first, replaced once written.
    ASSERT_TRUE(CopyWithLocation(source, source, QStringLiteral("Mast 2")));
    EXPECT_EQ(readAll(source), QByteArray(original).replace("=Roof", "=Mast 2"));

    // A source that cannot be read leaves the target as it was.
    EXPECT_FALSE(
        CopyWithLocation(dir.filePath(QStringLiteral("none.log")), target, QStringLiteral("z")));
    EXPECT_EQ(readAll(target), expected);
}

// The location is trimmed, quoted because it holds a comma, and its inner quotes are doubled. The
// "µ" is written as the UTF-8 bytes C2 B5. A blank line comes before the 13 column titles, and the
// row follows them without its number column.
TEST(LoggerFileWrite, CsvQuotesAndTrims)
{
    LoggerContents contents;
    ASSERT_EQ(
        read(head("", 2, 1) + "     1,    C21,   474.00,     8.00,  0.00,   60\r\n", contents), 0);
    // Values set after reading replace what the file held, and the CSV writes those new values.
    contents.values[LocationKey] = QStringLiteral(" Roof, \"north\" mast ");
    contents.values[UnitsKey] = QStringLiteral("dB\u00B5V");
    const QByteArray csv = csvText(contents, kv12Family());
    EXPECT_TRUE(csv.startsWith("LOGGER NUMBER,7\r\nLOCATION,\"Roof, \"\"north\"\" mast\"\r\n"))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains("UNITS,dB\xC2\xB5V\r\n")) << "UTF-8";
    EXPECT_TRUE(csv.contains("\r\n\r\nName,Freq,Bw,Offset,Mod,Annex,S.R.,Level,V/A,C/N,Ch.Pwr,MER,"
                             "BER\r\nC21,474.00,8.00,0.00,,,,60,,,,,\r\n"))
        << csv.toStdString();
    EXPECT_TRUE(csv.endsWith("C21,474.00,8.00,0.00,,,,60,,,,,\r\n"));
}
