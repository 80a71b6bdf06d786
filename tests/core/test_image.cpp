// The image of a channel-plan group as the meter takes it: header, records, flash commands.
#include "link/WorkFiles.h"
#include "plans/Ch6File.h"
#include "plans/PlanImage.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Text, so that a failure shows the bytes readably.
std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// The image of a combined plan file given with "\n" line ends (stored as CR LF).
int encode(const QByteArray &combined, QByteArray &image)
{
    // The folder and the file written into it are removed when dir goes out of scope, which is
    // after PlanImage::encode has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp.hex"));
    // combined is const, so the replace that turns each LF into CR LF works on a copy.
    writeAll(path, QByteArray(combined).replace("\n", "\r\n"));
    return PlanImage::encode(path, image);
}

const QByteArray kRule = "#=====================================\n";
// One plan header and the rule, with no channel lines. encode makes 36 bytes of it: a 16-byte
// header and one 20-byte plan record.
const QByteArray kHeaderOnly = "CHANNEL PLAN(1)\nCHANNEL6(C21,PAL,FM,5.50,45,0)\n" + kRule;

TEST(PlanImage, ImageHeaderAndPlanRecord)
{
    QByteArray image;
    // In the plan record, 2A 00 is the offset of the plan's first channel record, 42 = 16 + 20 +
    // 6. 2D is the channel count, 45, taken from the fifth CHANNEL6 field. 26 02 is the audio
    // frequency, 550 for 5.50, and 01 is FM.
    ASSERT_EQ(encode(kHeaderOnly, image), 1);
    EXPECT_EQ(hex(image),
              "43 41 4E 41 4C 49 54 5A 41 43 49 00 00 00 01 00 "
              "43 32 31 00 00 00 20 20 2A 00 2D 10 26 02 01 00 50 04 FF FF");

    // Two-letter name padded with zeros, audio "5.74" exactly 574, "AM" 2, an unknown mode 0.
    ASSERT_EQ(encode("CHANNEL PLAN(2)\nCHANNEL6(AB,PAL,AM,5.74,0,0)\n"
                     "CHANNEL6(X,PAL,SSB,0.01,3,1)\n"
                         + kRule + "ORDER(0)\n" + kRule + "ORDER(1)\n",
                     image),
              1);
    // The offset here is 3E = 62 = 16 + 2 × 20 + 6. The count 00 comes from the fifth field, 0.
    EXPECT_EQ(hex(image.mid(16, 20)),
              "41 42 00 00 00 00 20 20 3E 00 00 10 3E 02 02 00 50 04 FF FF");
    // A plan of no channels moves the next plan's channels by nothing.
    EXPECT_EQ(hex(image.mid(36, 20)),
              "58 00 00 00 00 00 20 20 3E 00 03 10 01 00 00 00 50 04 FF FF");
    // With no channel lines, the image ends with these six bytes after the plan records, and the
    // offset 62 points just past them.
    EXPECT_EQ(hex(image.mid(56)), "01 00 01 01 FF FF");
}

TEST(PlanImage, ChannelRecords)
{
    struct Case
    {
        const char *name;
        QByteArray line;
        std::string record;
    };
    // Each record is 14 bytes. It holds a four-byte name padded with spaces and a little-endian
    // frequency word. Then come status, mode and bandwidth × 10, then FF. One byte packs annex,
    // modulation and attenuation. Last come the offset's low byte and the symbol rate, with the
    // offset's sign in bit 15. For CH21, E2 1F = 8162 and 8162 × 62.5 − 38875 = 471250, so 471.25.
    // DB 9A = 0x9ADB has bit 15 set, and its low 14 bits are 6875.
    const Case cases[] = {
        {"CH21", "1,CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO,PAL/BG",
         "43 48 32 31 E2 1F 01 01 50 FF 10 83 DB 9A"},
        {"positive offset, 40 dB, two-letter name",
         "2,E5,175.25,177.50,0.5,7.0,OFF,ANALOG,6875,DVB,QAM16,40 dB,PAL/BG",
         "45 35 20 20 62 0D 00 00 46 FF 05 32 DB 1A"},
        // Decimal texts scale exactly: a float product truncated gives 22 and 69 here.
        {"bandwidth 2.3, offset -0.7", "3,C3,100.00,,-0.7,2.3,ON,DIGITAL,1000,C,QAM256,60 dB",
         "43 33 20 20 AE 08 01 01 17 FF A7 BA E8 83"},
        {"unmatched choices give 0, nine commas suffice", "4,C4,5.00,,2.0,9.9,ON,ANALOG,7200,B",
         "43 34 20 20 BE 02 01 00 63 FF 40 C8 20 1C"},
        {"unmatched choices give 0", "5,C5,863.00,,0.0,0.3,ON,DIGITAL,7200,X,QAM1024,5 dB",
         "43 35 20 20 5E 38 01 01 03 FF 00 00 20 1C"},
    };
    for (const Case &c : cases) {
        QByteArray image;
        // Without a CHANNEL PLAN header, the image is the one 14-byte channel record and nothing
        // else.
        ASSERT_EQ(encode("ORDER(1)\n" + c.line + "\n", image), 1) << c.name;
        EXPECT_EQ(hex(image), c.record) << c.name;
    }
}

TEST(PlanImage, FlashCommands)
{
    QByteArray image;
    ASSERT_EQ(encode(kHeaderOnly, image), 1);
    // The image goes in as upper-case hex text. What comes out is Intel HEX records with *FL: in
    // place of the colon: an extended segment address record for 8000, 16-byte data records from
    // address 0000 up, a shorter last record of 4 bytes at 0020, and the end record.
    EXPECT_EQ(linesOf(PlanImage::flashCommands(image.toHex().toUpper())),
              (QByteArrayList {"*FL:0200000280007C",
                                         "*FL:1000000043414E414C49545A4143490000000100CC",
                                         "*FL:10001000433231000000202"
                                         "02A002D10260201006A",
                                         "*FL:040020005004FFFF8A", "*FL:00000001FF", ""}));

    // An image of 16 × k bytes ends with a full record.
    const QByteArrayList lines = linesOf(PlanImage::flashCommands(QByteArray(64, 'A')));
    // 32 bytes of AA make two full data records. With the segment record, the end record and the
    // empty entry after the last line end, that gives five entries.
    ASSERT_EQ(lines.size(), 5);
    // The checksum 40 is the two's complement of 10 + 00 + 10 + 00 + 16 × AA = AC0, whose low byte
    // is C0.
    EXPECT_EQ(lines.at(2), "*FL:10001000" + QByteArray(32, 'A') + "40");
    EXPECT_EQ(lines.at(3), "*FL:00000001FF");

    // One character that is not a hex digit gives no commands at all.
    EXPECT_TRUE(PlanImage::flashCommands("0G").isEmpty());
    // Neither does an odd number of digits, which cannot make whole bytes.
    EXPECT_TRUE(PlanImage::flashCommands("ABC").isEmpty());
}

class PlanImageFiles : public ::testing::Test
{
protected:
    TestRig rig;
    // The combined plan file sits in the rig's base folder. The image file sits in the work folder
    // that WorkFiles::dir gives for the base directory and 2.
    QString combined = QDir(rig.base()).filePath(QStringLiteral("temp.hex"));
    QString sendPro
        = QDir(WorkFiles::dir(rig.settings.BaseDirectory, 2)).filePath(QStringLiteral("send.pro"));
};

TEST_F(PlanImageFiles, WritesTheImageAndTheCommandsOverTheCombinedFile)
{
    writeAll(combined, QByteArray(kHeaderOnly).replace("\n", "\r\n"));
    ASSERT_EQ(PlanImage::buildImageFile(rig.settings, combined), 1);
    // The image is stored as upper-case hex without spaces. These are the same 36 bytes that
    // encode gives for kHeaderOnly.
    EXPECT_EQ(readAll(sendPro),
              "43414E414C49545A414349000000010043323100000020202A002D1026020100"
              "5004FFFF");
    // The commands overwrite the combined file itself, each line ended by CR LF, so the plan text
    // is gone afterwards.
    ASSERT_EQ(PlanImage::writeFlashCommandFile(rig.settings, combined), 1);
    const QByteArray commands = readAll(combined);
    EXPECT_TRUE(commands.startsWith("*FL:0200000280007C\r\n*FL:10000000"));
    EXPECT_TRUE(commands.endsWith("\r\n*FL:00000001FF\r\n"));
}

TEST_F(PlanImageFiles, RefusesAGroupItCannotEncodeBeforeWritingAnything)
{
    const QByteArray good = "1,C1,471.25,474.00,0.0,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO,PAL/BG";
    // The channel name literal is split after \xC3\x91 because a hex escape would otherwise take
    // the following 1 as one more digit. The two bytes form a non-ASCII UTF-8 letter.
    const struct
    {
        const char *name;
        QByteArray line;
    } cases[] = {
        {"status", "1,C1,471.25,474.00,0.0,8.0,MAYBE,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"mode", "1,C1,471.25,474.00,0.0,8.0,ON,DIGITALX,6875,DVB,QAM64,AUTO"},
        {"channel name",
         "1,\xC3\x91"
         "1,471.25,474.00,0.0,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"offset", "1,C1,471.25,474.00,2.5,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"frequency", "1,C1,900.00,474.00,0.0,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"bandwidth", "1,C1,471.25,474.00,0.0,8.0.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"symbol rate", "1,C1,471.25,474.00,0.0,8.0,ON,DIGITAL,68x5,DVB,QAM64,AUTO"},
        {"fields missing", "1,C1,471.25,474.00,0.0,8.0,ON,DIGITAL"},
        {"plan count", "#"},
        {"plan name", "#"},
    };
    for (const auto &c : cases) {
        // A count of 2 matches the two channel lines that follow. The last two cases break this
        // header instead of a channel line.
        QByteArray header = "CHANNEL6(C21,PAL,FM,5.50,2,0)";
        if (QByteArray(c.name) == "plan count")
            header = "CHANNEL6(C21,PAL,FM,5.50,300,0)";
        if (QByteArray(c.name) == "plan name")
            header = "CHANNEL6(C\x01,PAL,FM,5.50,2,0)";
        const QByteArray text = "CHANNEL PLAN(1)\n" + header + "\n" + kRule + "ORDER(0)\n" + good
            + "\n" + (c.line == "#" ? good : c.line) + "\n" + kRule;
        writeAll(combined, QByteArray(text).replace("\n", "\r\n"));
        // The file is removed first, so the check after the call shows that this case wrote
        // nothing.
        QFile::remove(sendPro);
        // Every case gives the same -153, whatever field is wrong.
        EXPECT_EQ(PlanImage::buildImageFile(rig.settings, combined), -153) << c.name;
        EXPECT_FALSE(QFile::exists(sendPro)) << c.name;
    }
    // Without its image nothing may be turned into commands: an old one would be sent.
    EXPECT_EQ(PlanImage::writeFlashCommandFile(rig.settings, combined), -65);
    // A combined file that does not exist gives -65 as well.
    EXPECT_EQ(PlanImage::buildImageFile(rig.settings,
                                        QDir(rig.base()).filePath(QStringLiteral("none.hex"))),
              -65);
}

// A channel record decoded as the receiving side reads it, back into the plan file's texts.
QStringList decodeChannel(const QByteArray &r)
{
    const auto byte = [&](int i) {
        return static_cast<unsigned char>(r[i]);
    };
    // Frequency in MHz is (word × 62.5 − 38875) / 1000. For example, E2 1F = 8162 decodes to
    // 471.25.
    const unsigned word = byte(4) | byte(5) << 8;
    const unsigned rate = byte(12) | byte(13) << 8;
    // Bits 0–13 of the rate word hold the symbol rate, and bit 15 says that the offset byte is
    // negative. The byte 83 = 131 then reads as 131 − 256 = −125, which prints as -1.25.
    const int offset = (rate & 0x8000) ? byte(11) - 256 : byte(11);
    // Byte 10 packs annex in bits 6–7, modulation in bits 3–5 and attenuation in bits 0–2. Annex
    // index 3 reads as DVB, like 0.
    static const char *annex[] = {"DVB", "B", "C", "DVB"};
    static const char *mod[] = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"};
    static const char *att[]
        = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
    // The texts come in the order of the columns compared below. The record carries only the first
    // of the two frequency columns.
    return {QString::fromLatin1(r.left(4)).trimmed(),
            QString::asprintf("%.2f", (word * 62.5f - 38875) * 0.001f),
            QString::asprintf("%.2f", offset * 0.01),
            QString::asprintf("%.1f", byte(8) * 0.1),
            byte(6) ? "ON" : "OFF",
            byte(7) ? "DIGITAL" : "ANALOG",
            QString::number(rate & 0x3FFF),
            annex[byte(10) >> 6],
            mod[(byte(10) >> 3) & 7],
            att[byte(10) & 7]};
}

TEST(ImageCommand, GroupOfTheLibraryDecodesBackToItsPlans)
{
    const QString cli = cliProgram();
    QTemporaryDir dir;
    const QDir base(dir.path());
    base.mkpath(QStringLiteral("Channel"));
    // st.stg points LIBRARY at Channel and TEMP at Temp, both inside the temporary folder that the
    // program runs in.
    writeAll(base.filePath(QStringLiteral("st.stg")),
             "PORT=1\r\nLIBRARY=" + base.filePath(QStringLiteral("Channel")).toUtf8()
                 + "\r\nTEMP=" + base.filePath(QStringLiteral("Temp")).toUtf8() + "\r\n[END]\r\n");

    // Fills a channel's fields in column order from the list.
    const auto channel = [](QStringList f) {
        Channel c;
        for (int i = 0; i < kChannelFields; ++i)
            c.fields[static_cast<size_t>(i)] = f.at(i);
        return c;
    };
    ChannelPlan a;
    a.name = QStringLiteral("C21");
    a.channels = {channel({"CH21", "471.25", "474.00", "-1.25", "8.0", "ON", "DIGITAL", "6875",
                           "DVB", "QAM64", "AUTO"}),
                  channel({"E5", "175.25", "177.50", "0.50", "7.0", "OFF", "ANALOG", "6875", "DVB",
                           "QAM16", "40 dB"})};
    a.channelCount = 2;
    ChannelPlan b;
    b.name = QStringLiteral("UHF");
    // Plan b's audio mode and frequency show in its plan record as 8A 02 02, checked below.
    b.audioMode = QStringLiteral("AM");
    b.audioFrequency = QStringLiteral("6.50");
    b.channels = {channel({"C60", "783.25", "786.00", "0.00", "8.0", "ON", "DIGITAL", "6900", "C",
                           "QAM256", "20 dB"})};
    b.channelCount = 1;
    ASSERT_TRUE(Ch6File::save(base.filePath(QStringLiteral("Channel/a.ch6")), a, false));
    ASSERT_TRUE(Ch6File::save(base.filePath(QStringLiteral("Channel/b.ch6")), b, false));
    // B.CH6 differs in case from the saved b.ch6. The image must still hold both plans, so the
    // command has to find it regardless of case.
    writeAll(base.filePath(QStringLiteral("Channel/g.tx6")), "[FILES]\r\na.ch6\r\nB.CH6\r\n[END]");

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(cli, {QStringLiteral("image"), QStringLiteral("g.tx6")});
    // The program gets up to ten seconds to end.
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString commandFile = base.filePath(QStringLiteral("Temp/temp.hex"));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    // Nine lines: the 104-byte image makes six full data records and one of 8 bytes, plus the
    // segment record and the end record.
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
              commandFile + QStringLiteral(": 9 lines"));

    // The data records, put back together, are the image of the two plans.
    QByteArray image;
    for (const QByteArray &line : readAll(commandFile).split('\n')) {
        const QByteArray record = line.trimmed();
        // After *FL: come the length (2 digits), the address (4) and the type, so a data type 00
        // sits at characters 10–11. The data run from character 12 up to the two checksum digits.
        if (record.size() > 12 && record.mid(10, 2) == "00")
            image += QByteArray::fromHex(record.mid(12, record.size() - 14));
    }
    // 104 bytes: the header, two plan records, the six bytes after them, and three channel
    // records.
    ASSERT_EQ(image.size(), 16 + 2 * 20 + 6 + 3 * 14);
    EXPECT_EQ(image.mid(16, 3), "C21");
    EXPECT_EQ(hex(image.mid(24, 3)), "3E 00 02"); // offset 62, two channels
    EXPECT_EQ(image.mid(36, 3), "UHF");
    EXPECT_EQ(hex(image.mid(44, 3)), "5A 00 01"); // after two records of 14 bytes
    EXPECT_EQ(hex(image.mid(48, 3)), "8A 02 02"); // 6.50 MHz, AM
    const QList<Channel> sent = a.channels + b.channels;
    // Channel records start at 62 and follow one another, 14 bytes each: a's two, then b's one.
    for (int i = 0; i < sent.size(); ++i) {
        const Channel &c = sent.at(i);
        EXPECT_EQ(
            decodeChannel(image.mid(62 + 14 * i, 14)),
            (QStringList {c.field(ColName), c.field(ColFAnlg), c.field(ColOffset), c.field(ColBW),
                          c.field(ColStatus), c.field(ColMode), c.field(ColSR), c.field(ColAnnex),
                          c.field(ColMod), c.field(ColAtt)}))
            << "channel " << i;
    }
    // The working copies are gone; the working files of the one temporary folder stay.
    EXPECT_TRUE(QDir(base.filePath(QStringLiteral("Temp"))).entryList({"*.ch6"}).isEmpty());
    EXPECT_TRUE(
        QDir(base.filePath(QStringLiteral("Temp"))).entryList(QDir::Files).contains("temp.hex"));
    EXPECT_FALSE(QFileInfo::exists(base.filePath(QStringLiteral("temp"))))
        << "one temporary folder, in the spelling st.stg gave";
}

} // namespace
