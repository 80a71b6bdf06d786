// Decoding the meter's datalogger answers into their fields and the texts of the .log file.

#include "link/Answers.h"
#include "loggers/LoggerDecoding.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

using namespace LoggerDecoding;

namespace {

// Each byte becomes two upper-case hex characters, the form in which the meter's answers carry
// their bytes; for example, the bytes 0x58 0x00 give "5800".
QByteArray pairs(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// Writes the low byte first, so 88 gives "5800" and -5 gives "FBFF". Only the low 16 bits of the
// value are kept.
QByteArray word(int value)
{
    const char bytes[] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    return pairs(QByteArray(bytes, 2));
}

// A logger header answer with values that any case can change one at a time. The plan, present,
// carrier and units fields are already two hex characters, so they go into the answer as they
// stand and are not encoded again.
struct Header
{
    int audioWord = 88; // 5.50 MHz
    QByteArray plan = "01";
    QByteArray present = "01";
    QByteArray carrier = "01";
    QByteArray units = "00";
    QByteArray time = "09:15:30";
    QByteArray date = "14/03/2024";
    int threshold = 20;
    char type = '1';

    // Laid out as the meter sends it: each time and date part a zero-padded five-byte string.
    QByteArray answer() const
    {
        // Each part is padded with zero bytes or cut to five bytes, then hex-encoded. For example,
        // "09" gives "3039000000" and the year "2024" gives four bytes and one zero. The whole
        // answer is 3 + 4 + 8 + 6×10 + 4 + 2 = 81 characters, which is the length of "*GL"
        // followed by 78 zeros used as the empty answer elsewhere.
        const auto part = [](const QByteArray &chars) {
            return pairs(chars.leftJustified(5, '\0', true));
        };
        return "*GL" + word(audioWord) + plan + present + carrier + units + part(time.mid(0, 2))
            + part(time.mid(3, 2)) + part(time.mid(6, 2)) + part(date.mid(0, 2))
            + part(date.mid(3, 2)) + part(date.mid(6, 4)) + word(threshold) + '0' + type;
    }
};

// Each kind picks one field of the header. In these cases 0 is time, 1 date, 2 carrier, 3 units, 4
// audio frequency, 5 threshold and 6 present, and 7 reads as nothing. The return value is the
// field's number: the units byte (5 when unknown), the raw threshold word, or the present flag
// read as a signed byte (FF gives -1).
TEST(LoggerDecoding, HeaderFields)
{
    struct Case
    {
        const char *name;
        Header header;
        int kind;
        // The units the threshold is printed in, passed on its own and not taken from the header's
        // units byte. With index 2, a threshold word of 95 prints "-15". With index 1, 20 prints
        // "OFF" and 60 prints nothing.
        int unitsIndex;
        QByteArray text;
        int result;
    };
    // Builds a Header that differs from the defaults in one change only, so each case states just
    // what it alters.
    const auto with = [](auto change) {
        Header h;
        change(h);
        return h;
    };
    const std::vector<Case> cases = {
        {"time", {}, 0, 0, "09:15:30", 0},
        {"time with a blank hour digit", with([](Header &h) { h.time = " 9:05:00"; }), 0, 0,
         "09:05:00", 0},
        {"date", {}, 1, 0, "14/03/2024", 0},
        {"FM", {}, 2, 0, "FM", 0},
        {"AM", with([](Header &h) { h.carrier = "02"; }), 2, 0, "AM", 0},
        {"no carrier", with([](Header &h) { h.carrier = "07"; }), 2, 0, "", 0},
        {"dBuV", {}, 3, 0, "dBuV", 0},
        {"dBmV", with([](Header &h) { h.units = "01"; }), 3, 0, "dBmV", 1},
        {"dBm", with([](Header &h) { h.units = "02"; }), 3, 0, "dBm", 2},
        {"unknown units", with([](Header &h) { h.units = "05"; }), 3, 0, "", 5},
        {"audio frequency", {}, 4, 0, "5.50", 0},
        {"threshold off", {}, 5, 1, "OFF", 20},
        {"threshold in dBuV", with([](Header &h) { h.threshold = 50; }), 5, 0, "50", 50},
        {"threshold 60 in dBmV prints nothing", with([](Header &h) { h.threshold = 60; }), 5, 1, "",
         60},
        {"threshold in dBm", with([](Header &h) { h.threshold = 95; }), 5, 2, "-15", 95},
        {"present", {}, 6, 0, "", 1},
        {"present flag is a signed byte", with([](Header &h) { h.present = "FF"; }), 6, 0, "", -1},
        {"empty slot", with([](Header &h) { h.present = "00"; }), 6, 0, "", 0},
        {"unknown kind", {}, 7, 0, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The output starts out non-empty, so the cases that expect "" show that the call clears
        // it and does not leave it untouched.
        QByteArray out = "stale";
        EXPECT_EQ(LoggerDecoding::headerField(c.header.answer(), c.kind, out, c.unitsIndex),
                  c.result);
        EXPECT_EQ(out, QByteArray(c.text));
    }
}

// The raw fields of the logger answers, before the file's texts are made of them.
TEST(LoggerDecoding, RawFieldsOfTheLoggerAnswers)
{
    Header h;
    // The units are set to 2 and the threshold to -3 (written as "FDFF") to show that the raw
    // header keeps the byte and the signed word without turning them into text.
    h.units = "02";
    h.threshold = -3;
    h.type = '2';
    const Answers::LoggerHeader header = Answers::loggerHeader(h.answer());
    EXPECT_EQ(header.audioWord, 88);
    EXPECT_EQ(header.present, 1);
    EXPECT_EQ(header.audioCarrier, 1);
    EXPECT_EQ(header.units, 2);
    // The parts are held without their zero padding, so joining them gives "091530".
    EXPECT_EQ(header.hours + header.minutes + header.seconds, "091530");
    EXPECT_EQ(header.day + header.month + header.year, "14032024");
    EXPECT_EQ(header.threshold, -3);
    EXPECT_EQ(header.type, '2');

    // Three words (412, -5 and 300) followed by seven characters. The shown cases only show that
    // this layout reads as valid, measured and digital, and that its last byte is the flag.
    const Answers::LoggerRecord record
        = Answers::loggerRecord("*GL" + word(412) + word(-5) + word(300) + "x101xx\x01");
    EXPECT_EQ(record.a, 412);
    EXPECT_EQ(record.b, -5);
    EXPECT_EQ(record.c, 300);
    EXPECT_TRUE(record.valid && record.measured && record.digital);
    EXPECT_EQ(record.flag, '\x01') << "as sent; the file writes it as a blank";
    // The same answer read through LoggerDecoding turns the 0x01 flag into a blank, while Answers
    // keeps the byte as sent.
    EXPECT_EQ(LoggerDecoding::record("*GL" + word(412) + word(-5) + word(300) + "x101xx\x01").flag,
              ' ');
}

// An empty answer, a prefix alone and an all-zero answer of full length all read as an empty slot:
// zero results, no text and an invalid record.
TEST(LoggerDecoding, ShortAndEmptyAnswersReadAsAbsent)
{
    // Everything past the end reads as zero bytes: no text, no flag, never past the answer.
    for (const QByteArray &answer :
         {QByteArray(), QByteArray("*GL"), "*GL" + QByteArray(78, '0')}) {
        QByteArray out;
        // Time, date and present are asked for into the same output, which must stay empty after
        // all three calls.
        for (int kind : {0, 1, 6})
            EXPECT_EQ(headerField(answer, kind, out, 0), 0) << answer.constData();
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(loggerType(answer, 45), 0);
        EXPECT_FALSE(record(answer).valid);
    }
    EXPECT_FALSE(planHeader(QByteArray()).valid);
    // A zero byte ends a field; a control character never reaches the file.
    Header h;
    // The literal is split so that "\0" and "4" stay two bytes instead of joining into one octal
    // escape. The newline then prints as a blank and the zero byte cuts the year part to "20".
    h.date = QByteArray("14/\n3/20\0"
                        "4",
                        10);
    QByteArray out;
    headerField(h.answer(), 1, out, 0);
    EXPECT_EQ(out, "14/ 3/20");
}

// The four index columns are time, date, carrier and units. An hour sent as a blank is padded to
// "07". An empty slot and an all-zero answer both give four "---", and an empty answer gives no
// columns at all.
TEST(LoggerDecoding, IndexColumns)
{
    Header dbmv;
    dbmv.units = "01";
    dbmv.carrier = "02";
    dbmv.time = " 7:00:05";
    Header empty;
    empty.present = "00";
    EXPECT_EQ(indexColumns(dbmv.answer()), QStringList({"07:00:05", "14/03/2024", "AM", "dBmV"}));
    EXPECT_EQ(indexColumns(empty.answer()), QStringList(4, "---"));
    EXPECT_EQ(indexColumns("*GL" + QByteArray(78, '0')), QStringList(4, "---"));
    EXPECT_TRUE(indexColumns({}).isEmpty());
}

TEST(LoggerDecoding, LoggerTypeByFamily)
{
    struct Case
    {
        char type;
        int model;
        int result;
    };
    // Worked pairs from these cases: type '1' gives 3 on model 40 and 1 on model 41; type '2'
    // gives 4 on model 42 and 0 on model 43; on model 44 both '0' and '9' give 2; on model 45, '0'
    // gives 0.
    const Case cases[] = {
        {'1', 40, 3}, {'2', 42, 4}, {'0', 44, 2}, {'9', 44, 2},
        {'1', 41, 1}, {'2', 43, 0}, {'0', 45, 0},
    };
    for (const Case &c : cases) {
        Header h;
        h.type = c.type;
        EXPECT_EQ(loggerType(h.answer(), c.model), c.result) << c.type << ' ' << c.model;
    }
}

TEST(LoggerDecoding, PlanHeader)
{
    struct Case
    {
        const char *name;
        QByteArray answer;
        bool valid;
        QByteArray planName;
        int count;
    };
    // The name is padded with zeros or cut to nine bytes, followed by a zero byte and then the
    // count byte, all hex-encoded behind "*GC". A count of 140 fits in that one byte and must read
    // back as 140, so the count is read as unsigned.
    const auto plan = [](const QByteArray &name, int count) {
        QByteArray record = name.leftJustified(9, '\0', true);
        record += QByteArray(1, '\0') + char(count);
        return "*GC" + pairs(record);
    };
    // The name keeps at most four characters, and blanks and the trailing lower-case "e" are
    // dropped. An answer without "*" is invalid, with an empty name and a zero count. "*GC4331"
    // carries two name bytes and no count, so it is valid with count 0.
    const std::vector<Case> cases = {
        {"name and count", plan("C21", 3), true, "C21", 3},
        {"at most four characters", plan("ABCDEFG", 140), true, "ABCD", 140},
        {"blanks and lower case beyond d dropped", plan("TV 1e", 4), true, "TV1", 4},
        {"a zero ends the name", plan(QByteArray("AB\0CD", 5), 2), true, "AB", 2},
        {"not an answer", "GC" + plan("C21", 3), false, "", 0},
        {"short answer", "*GC4331", true, "C1", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PlanHeader header = planHeader(c.answer);
        EXPECT_EQ(header.valid, c.valid);
        EXPECT_EQ(header.name, c.planName);
        EXPECT_EQ(header.channelCount, c.count);
    }
}

TEST(LoggerDecoding, ChannelAnswer)
{
    struct Case
    {
        const char *name;
        int frequencyWord;
        int bandwidth;
        int settings; // annex bits 7..6, modulation bits 5..3
        int offset;
        int symbolWord;
        bool digital;
        ChannelFields expected;
    };
    // The name "CH21" is followed by the frequency word, two bytes of 1, the bandwidth byte, 0xFF,
    // the settings byte, the offset byte and the symbol-rate word, all hex-encoded behind "*GC".
    const auto channel = [](const Case &c) {
        QByteArray record = "CH21";
        record += QByteArray::fromHex(word(c.frequencyWord)) + char(1) + char(1) + char(c.bandwidth)
            + char(0xFF) + char(c.settings) + char(c.offset)
            + QByteArray::fromHex(word(c.symbolWord));
        return "*GC" + pairs(record);
    };
    // The bandwidth byte reads as tenths: 80 is "8.00" and 85 is "8.50". The digital frequencies
    // fit 470.00 plus half the bandwidth (474.00, 474.25 and 470.00). Modulation values 0, 1, 2
    // and 4 give QAM16, QAM32, QAM64 and QAM256, and 5 gives nothing. Annex 0, 1 and 2 give DVB, B
    // and C. The symbol word is printed without its top bit (0x8000 | 6900 gives "6900"), and the
    // correction is 15 for 80, 16 for 85 and 0 for 0.
    const std::vector<Case> cases = {
        {"digital: the centre of the channel",
         8162,
         80,
         2 << 3,
         0,
         6875,
         true,
         {"CH21", "474.00", "8.00", "0.00", "QAM64", "DVB", "6875", 15}},
        {"analogue: the picture carrier",
         8162,
         70,
         0,
         0,
         0,
         false,
         {"CH21", "471.25", "7.00", "0.00", "", "", "", 15}},
        {"offset with the sign bit",
         8162,
         80,
         0x40 | 4 << 3,
         0x83,
         0x8000 | 6900,
         true,
         {"CH21", "474.00", "8.00", "-1.25", "QAM256", "B", "6900", 15}},
        {"offset without it",
         8162,
         80,
         0x80 | 1 << 3,
         0x83,
         6900,
         true,
         {"CH21", "474.00", "8.00", "1.31", "QAM32", "C", "6900", 15}},
        {"unnamed annex and modulation",
         8162,
         85,
         0xC0 | 5 << 3,
         0,
         0x7FFF,
         true,
         {"CH21", "474.25", "8.50", "0.00", "", "", "16383", 16}},
        {"no bandwidth, no correction",
         8162,
         0,
         0,
         0,
         0,
         true,
         {"CH21", "470.00", "0.00", "0.00", "QAM16", "DVB", "0", 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelFields f = channelFields(channel(c), c.digital);
        EXPECT_EQ(f.channel, c.expected.channel);
        EXPECT_EQ(f.frequency, c.expected.frequency);
        EXPECT_EQ(f.bandwidth, c.expected.bandwidth);
        EXPECT_EQ(f.offset, c.expected.offset);
        EXPECT_EQ(f.modulation, c.expected.modulation);
        EXPECT_EQ(f.annex, c.expected.annex);
        EXPECT_EQ(f.symbolRate, c.expected.symbolRate);
        EXPECT_EQ(f.bandwidthCorrection, c.expected.bandwidthCorrection);
    }
}

TEST(LoggerDecoding, Measurements)
{
    struct Case
    {
        const char *name;
        Record record;
        LoggerSetup setup;
        QByteArrayList expected; // level, V/A, C/N, channel power, MER, BER
    };
    // The Record fields are, in order: valid, measured, digital, flag, a, b and c. The level
    // column is a in tenths, rounded: 705 prints "71" and 612 prints "61".
    const auto analogue = [](int a, int b, int c, char flag = ' ') {
        return Record {true, true, false, flag, a, b, c};
    };
    const auto digital = [](int a, int b, int c, char flag = ' ') {
        return Record {true, true, true, flag, a, b, c};
    };
    // Digital channels here are 8 MHz wide: K = 15 raises the threshold.
    const std::vector<Case> cases = {
        {"dBmV, threshold off, A = 1005", analogue(1005, 0, 0), {0, 1, 20, true}, {"41"}},
        {"analogue below the threshold", analogue(300, 500, 400), {3, 0, 50, true}, {"<50"}},
        {"below the threshold in dBmV", analogue(300, 500, 400), {1, 1, 80, false}, {"<20"}},
        {"over 120 in dBuV", analogue(1300, 0, 0), {2, 0, 20, true}, {">120"}},
        {"over 120 in dBmV", analogue(1300, 0, 0), {2, 1, 20, true}, {">60"}},
        {"in dBm", analogue(700, 0, 0), {0, 2, 20, true}, {"-40"}},
        {"V/A over 30", analogue(700, 400, 480, '>'), {3, 0, 20, true}, {"70", ">30", ">48"}},
        {"V/A and C/N", analogue(705, 120, 480), {1, 0, 20, false}, {"71", "12", " 48"}},
        {"negative C/N", analogue(705, 120, -20), {3, 0, 20, true}, {"71", "12", "<0"}},
        {"levels only: no V/A, no C/N", analogue(700, 400, 480), {2, 0, 20, true}, {"70"}},
        {"MER 16 is UL", digital(612, 0, 596), {3, 0, 20, true}, {"", "", "", "61", "UL"}},
        {"MER 17", digital(612, 0, 595, '>'), {3, 0, 20, true}, {"", "", "", "61", ">17"}},
        {"smaller family MER", digital(612, 0, 105), {1, 0, 20, false}, {"", "", "", "61", " 11"}},
        {"BER 0x0F07",
         digital(612, 612 - 0x0F07, 581),
         {4, 1, 40, true},
         {"", "", "", "1", " 31", " 1.5E-7"}},
        {"BER 0x0F87",
         digital(612, 612 - 0x0F87, 581),
         {4, 1, 40, true},
         {"", "", "", "1", " 31", "<0.0E-7"}},
        {"BER over",
         digital(612, 612 - 0x2A45, 581),
         {4, 0, 20, true},
         {"", "", "", "61", " 31", ">4.2E-5"}},
        {"digital under threshold plus K",
         digital(300, 0, 0),
         {4, 0, 20, true},
         {"", "", "", "<35"}},
        {"levels only: no MER", digital(612, 0, 0), {2, 0, 20, true}, {"", "", "", "61"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 15 is the K that raises the digital threshold. Expected lists shorter than six entries
        // rely on value(i) giving an empty array, so each column they leave out must come back
        // empty.
        const Measures m = measures(c.record, 15, c.setup);
        const QByteArrayList columns = {m.level, m.va, m.cn, m.channelPower, m.mer, m.ber};
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(columns.at(i), c.expected.value(i)) << i;
    }
}

TEST(LoggerDecoding, RowsAreRightAlignedAndCut)
{
    // Each column has a fixed width and is right-aligned with blanks: 6 for the number, 7 for the
    // channel, 9 for frequency and bandwidth, 6 for the offset, and so on.
    const ChannelFields channel {"CH21", "474.00", "8.00", "-1.25", "QAM256", "DVB", "6875", 15};
    Measures values;
    values.channelPower = "61";
    values.mer = ">31";
    values.ber = " 1.5E-7";
    EXPECT_EQ(rowLine(4, 1, channel, values),
              "     1,   CH21,   474.00,     8.00, -1.25,    QAM256,  DVB,      6875,     ,     ,"
              "     ,           61,  >31,"
              " 1.5E-7\n");
    Measures level;
    level.level = "-40";
    // Type 0 has no modulation columns. A value longer than its column keeps its leading
    // characters, so "ABCDEFGHIJ" becomes "ABCDEFG" and 1234567 becomes "123456".
    EXPECT_EQ(
        rowLine(0, 123456, {"ABCDEFGHIJ", "1234567890", "8.00", "1234567", "", "", "", 0}, level),
        "123456,ABCDEFG,123456789,     8.00,123456,  -40,     ,     ,             ,"
        "           \n");
}

} // namespace
