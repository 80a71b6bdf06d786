// The report's judgement: every channel against the limits in the logger's own units, bounds
// judged by their side, a field the logger lacks never a pass; the limits file; the files read.

#include "loggers/LoggerReport.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LoggerReport::Verdict;

TEST(LoggerReportTest, VerdictRules)
{
    // Analogue 60..77 dBµV, C/N 43, V/A 10; digital 45..74 dBµV, MER 28.
    const LoggerReport::Limits limits = LoggerReport::defaultLimits();
    struct Case
    {
        const char *name;
        bool digital;
        const char *units;
        const char *level;
        const char *cn;
        const char *va;
        const char *mer;
        Verdict verdict;
    };
    const Case cases[] = {
        {"analogue dBuV inside", false, "dBuV", "65", "50", "15", "", Verdict::Pass},
        {"analogue minimum exactly met", false, "dBuV", "60", "43", "10", "", Verdict::Pass},
        {"analogue maximum exactly met", false, "dBuV", "77", "43", "10", "", Verdict::Pass},
        {"analogue just under", false, "dBuV", "59", "50", "15", "", Verdict::Fail},
        {"analogue C/N low", false, "dBuV", "65", "42", "15", "", Verdict::Fail},
        {"analogue C/N under zero", false, "dBuV", "65", "<0", "15", "", Verdict::Fail},
        {"analogue V/A over the range", false, "dBuV", "65", "50", ">30", "", Verdict::Pass},
        {"flagged C/N read past its flag", false, "dBuV", "65", ">50", "15", "", Verdict::Pass},
        // dBmV = dBµV - 60: 60..77 dBµV is 0..17 dBmV.
        {"dBmV inside", false, "dBmV", "0", "50", "15", "", Verdict::Pass},
        {"dBmV just over", false, "dBmV", "18", "50", "15", "", Verdict::Fail},
        {"dBmV taken as dBuV would fail", false, "dBmV", "10", "50", "15", "", Verdict::Pass},
        // dBm = dBµV - 108.75: 45..74 dBµV is -63.75..-34.75 dBm.
        {"digital dBm minimum exactly met", true, "dBm", "-63.75", "", "", "30", Verdict::Pass},
        {"digital dBm just under", true, "dBm", "-64", "", "", "30", Verdict::Fail},
        {"digital dBm inside only at 108.75", true, "dBm", "-35", "", "", "30", Verdict::Pass},
        {"digital MER exactly met", true, "dBuV", "60", "", "", "28", Verdict::Pass},
        {"digital MER low", true, "dBuV", "60", "", "", "27", Verdict::Fail},
        {"digital MER UL", true, "dBuV", "60", "", "", "UL", Verdict::Fail},
        // Bounds: "<" is below the bound, ">" above it; they decide only on the right side.
        {"under a threshold below the minimum", false, "dBuV", "<50", "", "", "", Verdict::Fail},
        {"under the minimum itself", false, "dBuV", "<60", "", "", "", Verdict::Fail},
        {"under a threshold above the minimum", false, "dBuV", "<65", "50", "15", "",
         Verdict::NotJudged},
        {"over the range, above the maximum", false, "dBuV", ">120", "50", "15", "", Verdict::Fail},
        {"over a bound inside the limits", true, "dBuV", ">50", "", "", "30", Verdict::NotJudged},
        {"dBmV over 60 is over 120 dBuV", true, "dBmV", ">60", "", "", "30", Verdict::Fail},
        // A field the logger does not carry is never a pass; a failure still fails.
        {"levels-only analogue", false, "dBuV", "65", "", "", "", Verdict::NotJudged},
        {"levels-only digital", true, "dBuV", "60", "", "", "", Verdict::NotJudged},
        {"levels-only but failing", false, "dBuV", "90", "", "", "", Verdict::Fail},
        {"unknown units", false, "", "65", "50", "15", "", Verdict::NotJudged},
        {"unreadable value", true, "dBuV", "60", "", "", "*31", Verdict::NotJudged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LoggerReport::Judgement j = LoggerReport::judge(
            limits, c.digital, QString::fromUtf8(c.units), QString::fromUtf8(c.level),
            QString::fromUtf8(c.cn), QString::fromUtf8(c.va), QString::fromUtf8(c.mer));
        EXPECT_EQ(LoggerReport::verdictText(j.verdict), LoggerReport::verdictText(c.verdict));
        EXPECT_EQ(j.reason.isEmpty(), j.verdict == Verdict::Pass) << j.reason.toStdString();
    }

    // Margins count in dB from the nearest limit, negative outside.
    const auto margin = [&](const char *units, const char *level) {
        return LoggerReport::judge(limits, true, QString::fromUtf8(units), QString::fromUtf8(level),
                                   {}, {}, QStringLiteral("40"))
            .margin.value_or(1e9);
    };
    EXPECT_DOUBLE_EQ(margin("dBuV", "70"), 4);
    EXPECT_DOUBLE_EQ(margin("dBm", "-65"), -1.25);
    EXPECT_DOUBLE_EQ(margin("dBmV", "-14"), 1);
}

// Every reason of a failed channel, one spelling of the unit, and a value beyond the meter's
// range giving its margin as a bound.
TEST(LoggerReportTest, EveryReasonAndMarginsOfBounds)
{
    const LoggerReport::Limits limits = LoggerReport::defaultLimits();
    const LoggerReport::Judgement all = LoggerReport::judge(
        limits, false, QStringLiteral("dBuV"), QStringLiteral("34"), QStringLiteral("22"),
        QStringLiteral("9"), {});
    EXPECT_EQ(all.reason, QStringLiteral("Level 34, min 60 dB\u00B5V; C/N 22, min 43 dB; "
                                         "V/A 9, min 10 dB"));
    EXPECT_FALSE(all.marginIsBound);
    EXPECT_DOUBLE_EQ(*all.margin, -26);

    const LoggerReport::Judgement under = LoggerReport::judge(
        limits, false, QStringLiteral("dBuV"), QStringLiteral("<50"), QStringLiteral("50"),
        QStringLiteral("15"), {});
    EXPECT_TRUE(under.marginIsBound);
    EXPECT_DOUBLE_EQ(*under.margin, -10);
    const LoggerReport::Judgement exact = LoggerReport::judge(
        limits, false, QStringLiteral("dBuV"), QStringLiteral("50"), QStringLiteral("50"),
        QStringLiteral("15"), {});
    EXPECT_FALSE(exact.marginIsBound);
    EXPECT_EQ(LoggerReport::shownUnits(QStringLiteral(" dBuV")), QStringLiteral("dB\u00B5V"));
    EXPECT_EQ(LoggerReport::shownUnits(QStringLiteral("dBmV")), QStringLiteral("dBmV"));
}

TEST(LoggerReportTest, TheProposedNameComesFromTitleOrSiteAndDate)
{
    const QDate day(2026, 12, 13);
    LoggerReport::TitleFields fields;
    EXPECT_EQ(LoggerReport::reportFileName(fields, day, QStringLiteral("temp03")),
              QStringLiteral("temp03 2026-12-13.pdf"));
    EXPECT_EQ(LoggerReport::reportFileName(fields, day, {}), QStringLiteral("report 2026-12-13.pdf"));
    fields.site = QStringLiteral("Block B: roof/west");
    EXPECT_EQ(LoggerReport::reportFileName(fields, day, QStringLiteral("x")),
              QStringLiteral("Block B- roof-west 2026-12-13.pdf"));
    fields.title = QStringLiteral("  Outlet survey  ");
    EXPECT_EQ(LoggerReport::reportFileName(fields, day, QStringLiteral("x")),
              QStringLiteral("Outlet survey 2026-12-13.pdf"));

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.ini"));
    EXPECT_TRUE(LoggerReport::lastReportFolder(path).isEmpty());
    LoggerReport::rememberReportFolder(path, folder.path());
    EXPECT_EQ(LoggerReport::lastReportFolder(path), folder.path());
}

TEST(LoggerReportTest, LimitsFileIsWrittenOnFirstUseAndReadBack)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cfg/report-limits.ini"));
    LoggerReport::Limits limits;
    QString error;
    ASSERT_TRUE(LoggerReport::loadLimits(path, limits, &error)) << error.toStdString();
    QByteArray written = readAll(path);
    EXPECT_TRUE(written.contains("[Digital]\r\nPowerMin=45\r\n"));
    EXPECT_FALSE(written.replace("\r\n", "").contains('\n'));
    EXPECT_EQ(limits.analogue.levelMin, 60);
    EXPECT_EQ(limits.digital.merMin, 28);
    EXPECT_FALSE(limits.digital.cnMin);

    // An edited file is taken as it is: an emptied value applies no limit.
    writeAll(path, "[Analogue]\r\nLevelMin=55.5\r\nLevelMax=\r\n[Digital]\r\nMERMin=30\r\n");
    ASSERT_TRUE(LoggerReport::loadLimits(path, limits, &error));
    EXPECT_EQ(limits.analogue.levelMin, 55.5);
    EXPECT_FALSE(limits.analogue.levelMax);
    EXPECT_FALSE(limits.digital.levelMin);
    EXPECT_EQ(limits.digital.merMin, 30);
    EXPECT_EQ(LoggerReport::describeLimits(limits),
              QStringList({QStringLiteral("Analogue level at least 55.5 dB\u00B5V"),
                           QStringLiteral("Digital MER at least 30 dB")}));

    writeAll(path, "[Digital]\r\nMERMin=thirty\r\n");
    EXPECT_FALSE(LoggerReport::loadLimits(path, limits, &error));
    EXPECT_TRUE(error.contains(QLatin1String("Digital/MERMin"))) << error.toStdString();
    EXPECT_EQ(limits.digital.merMin, 30) << "a bad file leaves the limits as they were";
}

TEST(LoggerReportTest, TitleFieldsAreRemembered)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.ini"));
    LoggerReport::TitleFields fields;
    fields.title = QStringLiteral("Outlets, block B");
    fields.notes = QStringLiteral("Line one\nline = two");
    ASSERT_TRUE(LoggerReport::saveFields(path, fields));
    const LoggerReport::TitleFields back = LoggerReport::loadFields(path);
    EXPECT_EQ(back.title, fields.title);
    EXPECT_EQ(back.notes, fields.notes);
    EXPECT_TRUE(back.company.isEmpty());
    EXPECT_FALSE(readAll(path).replace("\r\n", "").contains('\n'));
}

QByteArray logText(const char *device, int number, const char *units, const QByteArray &rows)
{
    return QByteArray("#=====================================\r\n"
                      "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                      "#=====================================\r\n")
        + (device ? QByteArray("DEVICE=") + device + "\r\n" : QByteArray())
        + "LOGGER NUMBER=" + QByteArray::number(number) + "\r\nLOCATION=Flat "
        + QByteArray::number(number) + "\r\nUNITS=" + units
        + "\r\nLOGGER TYPE=3\r\n[MEASURES]\r\n"
          "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,LEVEL,  V/A,  "
          "C/N,CHANNEL POWER,  MER\r\n"
        + rows;
}

const QByteArray kRows
    = "     1,    C21,   471.25,     8.00,  0.00,          ,     ,          ,   65,   15,   50,"
      "             ,     \r\n"
      "     2,    C25,   506.00,     8.00,  0.00,     QAM64,  DVB,      6875,     ,     ,     ,"
      "           80,   31\r\n"
      "     3,    C30,   546.00,     8.00,  0.00,     QAM64,  DVB,      6875,     ,     ,     ,"
      "             ,     \r\n";

TEST(LoggerReportTest, FilesAreJudgedInSlotOrder)
{
    QTemporaryDir folder;
    const auto file = [&](const char *name, const QByteArray &text) {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        writeAll(path, text);
        return path;
    };
    const QString seven = file("a.log", logText("KAVIRO-12 LT", 7, "dBuV", kRows));
    const QString two = file("b.log", logText(nullptr, 2, "dBuV", kRows));
    LoggerReport::Report report;
    QString error;
    ASSERT_TRUE(
        LoggerReport::buildReport({seven, two}, 44, LoggerReport::defaultLimits(), report, &error))
        << error.toStdString();
    ASSERT_EQ(report.loggers.size(), 2);
    EXPECT_EQ(report.loggers[0].loggerNumber, 2);
    EXPECT_EQ(report.loggers[0].device, QString()) << "no DEVICE line: the family of the model";
    EXPECT_EQ(report.loggers[1].device, QStringLiteral("KAVIRO-12 LT"));
    const LoggerReport::Logger &logger = report.loggers[1];
    EXPECT_EQ(logger.contents.value(LoggerFile::LocationKey), QStringLiteral("Flat 7"));
    ASSERT_EQ(logger.channels.size(), 3);
    EXPECT_EQ(logger.channels[0].judgement.verdict, Verdict::Pass);
    EXPECT_EQ(logger.channels[1].judgement.verdict, Verdict::Fail);
    EXPECT_TRUE(logger.channels[1].digital);
    EXPECT_EQ(logger.channels[2].judgement.verdict, Verdict::NotJudged);
    EXPECT_EQ(logger.measured(), 2) << "a channel without a level was not measured";
    EXPECT_EQ(logger.failed, 1);
    EXPECT_EQ(logger.worstChannel, QStringLiteral("C25"));
    EXPECT_DOUBLE_EQ(logger.worstMargin.value_or(0), -6);

    // A DEVICE line among the measurements is no header line: the family is the model's.
    const QString late
        = file("f.log", logText(nullptr, 5, "dBuV", kRows + "DEVICE=KAVIRO-6 LT\r\n"));
    ASSERT_TRUE(
        LoggerReport::buildReport({late}, 44, LoggerReport::defaultLimits(), report, &error));
    EXPECT_TRUE(report.loggers[0].largerFamily);
    EXPECT_EQ(report.loggers[0].device, QString());

    // Files the report cannot use are named, and nothing is judged.
    struct Bad
    {
        const char *name;
        QStringList paths;
        const char *says;
    };
    const QString smaller = file("c.log", logText("KAVIRO-6 LT", 3, "dBuV", kRows));
    const QString all = file("d.log", logText("MULTIPLE LOGGER FILE", 3, "dBuV", kRows));
    const QString empty = file("e.log", "LOGGER NUMBER=4\r\n");
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("gone.log"));
    const Bad bads[] = {
        {"missing", {seven, missing}, "gone.log could not be read"},
        {"no measurements", {empty}, "e.log could not be read"},
        {"another family", {seven, smaller}, "c.log is not of the same family"},
        {"all loggers in one", {all}, "d.log holds all loggers"},
    };
    for (const Bad &bad : bads) {
        SCOPED_TRACE(bad.name);
        EXPECT_FALSE(LoggerReport::buildReport(bad.paths, 44, LoggerReport::defaultLimits(), report,
                                               &error));
        EXPECT_TRUE(error.contains(QLatin1String(bad.says))) << error.toStdString();
    }
}

} // namespace
