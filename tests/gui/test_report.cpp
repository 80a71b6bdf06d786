// The measurement report from end to end: the demo meter's three loggers received with
// kaviro-cli, given locations as the viewer saves them, turned into one PDF by
// "loggers report", and read back with poppler's pdftotext and pdfinfo.

#include "link/WorkFiles.h"
#include "loggers/LoggerFile.h"
#include "loggers/ui/ReportDialog.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class ReportTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(rig.base()).filePath(name); }

    std::pair<int, QString> cli(const QStringList &args)
    {
        RunOptions options;
        options.workingDirectory = rig.base();
        // The per-user limits file lands in the test's folder.
        options.set = {{QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config"))}};
        const ProgramRun run = runProgram(
            cliProgram(), QStringList {QStringLiteral("--base-dir"), rig.base()} + args, options);
        return {run.exitCode, run.out};
    }

    static QString run(const QString &program, const QStringList &args)
    {
        return runProgram(program, args).out;
    }

    TestRig rig;
};

// The last line that begins with the text: a table row comes after the picture's labels.
QString line(const QString &page, const QString &startsWith)
{
    QString found;
    for (const QString &l : page.split(QLatin1Char('\n'))) {
        if (l.trimmed().startsWith(startsWith))
            found = l.simplified();
    }
    return found;
}

TEST_F(ReportTest, DemoMetersLoggersMakeOneReport)
{
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    auto [code, out] = cli({QStringLiteral("loggers"), QStringLiteral("all"),
                            QStringLiteral("--port"), QStringLiteral("1")});
    ASSERT_EQ(code, 0) << out.toStdString();
    meter.reset();
    // One folder of each kind, in the spelling the program made.
    const QString temp = QDir::cleanPath(WorkFiles::dir(rig.base(), WorkFiles::TempDir));
    const QStringList locations
        = {QStringLiteral("Flat 1A, living room"), QStringLiteral("Flat 2B, bedroom"),
           QStringLiteral("Roof amplifier")};
    const QStringList logs
        = {temp + QStringLiteral("/temp00.log"), temp + QStringLiteral("/temp02.log"),
           temp + QStringLiteral("/temp03.log")};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(LoggerFile::CopyWithLocation(logs[i], logs[i], locations[i]));

    // Given out of slot order, reported in it.
    const QString pdf = path(QStringLiteral("report.pdf"));
    std::tie(code, out) = cli(
        {QStringLiteral("loggers"), QStringLiteral("report"), logs[2], logs[0], logs[1],
         QStringLiteral("--pdf"), pdf, QStringLiteral("--title"), QStringLiteral("Outlet survey"),
         QStringLiteral("--company"), QStringLiteral("Acme Cable"), QStringLiteral("--technician"),
         QStringLiteral("J. Doe"), QStringLiteral("--site"), QStringLiteral("Block B")});
    ASSERT_EQ(code, 0) << out.toStdString();
    EXPECT_EQ(out.trimmed(), QDir::toNativeSeparators(pdf));
    // The defaults were written on first use, where the user edits them.
    EXPECT_TRUE(readAll(path(QStringLiteral("config/kaviro-remote/report-limits.ini")))
                    .contains("[Analogue]\r\nLevelMin=60\r\n"));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Outlet survey\\n"))));
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Creator:\\s+kaviro-remote \\d+\\.\\d+"))));

    const QStringList pages
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
              .split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 5);
    EXPECT_TRUE(pages[0].contains(QLatin1String("Outlet survey")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Acme Cable")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("J. Doe")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Block B")));
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(pages[p].contains(QStringLiteral("page %1 of 5").arg(p + 1))) << p;

    // One page per logger in slot order: its location, and each channel's verdict in its row.
    struct Row
    {
        const char *channel;
        const char *verdict;
    };
    const QList<QList<Row>> expected = {
        // dBuV: the analogue S10 at 34 is under 60.
        {{"CH21", "Pass"}, {"E5", "Pass"}, {"S10", "Fail"}},
        // dBmV: MER "UL" is under 28; ">60" dBmV is over 120 dBuV, far over 74.
        {{"C25", "Pass"}, {"C40", "Fail"}, {"C60", "Fail"}},
        // Levels only: "<65" decides nothing against 45..74 and no MER is carried; "<50" is
        // under 60 whatever it was; S10 was not measured.
        {{"CH21", "Not judged"}, {"E5", "Fail"}, {"S10", "Not judged"}},
    };
    const QStringList numbers = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString &page = pages[i + 1];
        EXPECT_TRUE(page.contains(QStringLiteral("Logger %1: %2").arg(numbers[i], locations[i])));
        for (const Row &row : expected[i]) {
            const QString text = line(page, QLatin1String(row.channel));
            const QString verdict = QLatin1String(row.verdict);
            EXPECT_TRUE(text.contains(QLatin1Char(' ') + verdict)) << text.toStdString();
            for (const char *other : {"Pass", "Fail", "Not judged"}) {
                if (verdict != QLatin1String(other)) {
                    EXPECT_FALSE(text.contains(QLatin1String(other))) << text.toStdString();
                }
            }
        }
    }

    // Summary: measured, passed, failed, not judged per logger, then all together.
    const QString &summary = pages[4];
    EXPECT_TRUE(line(summary, QStringLiteral("0 Flat 1A")).contains(QLatin1String(" 3 2 1 0 ")));
    EXPECT_TRUE(line(summary, QStringLiteral("2 Flat 2B")).contains(QLatin1String(" 3 1 2 0 ")));
    EXPECT_TRUE(
        line(summary, QStringLiteral("3 Roof amplifier")).contains(QLatin1String(" 2 0 1 1 ")));
    EXPECT_TRUE(line(summary, QStringLiteral("All")).startsWith(QLatin1String("All 8 3 4 1 ")));

    // The verdict on the first page, with the counts and the loggers that failed.
    EXPECT_TRUE(pages[0].contains(QLatin1String("Overall verdict: FAIL")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(
        QLatin1String("3 channels passed, 4 failed, 1 not judged, in 3 loggers")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            pages[0].contains(QStringLiteral("Logger %1: %2").arg(numbers[i], locations[i])))
            << i;
    // Every reason of a channel, not the first only; one spelling of the unit throughout.
    // In drawing order, where a cell's wrapped lines follow each other.
    const QString drawn
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
              .split(QLatin1Char('\f'))
              .value(1);
    const QString s10 = drawn.mid(drawn.indexOf(QLatin1String("S10")));
    for (const char *reason :
         {"Level 34, min 60 dB\u00B5V", "C/N 22, min 43 dB", "V/A 9, min 10 dB"})
        EXPECT_TRUE(s10.simplified().contains(QString::fromUtf8(reason))) << reason;
    for (const QString &page : pages)
        EXPECT_FALSE(page.contains(QLatin1String("dBuV"))) << page.toStdString();
    // The limits drawn in the chart, the meter's threshold named as such.
    EXPECT_TRUE(pages[1].contains(QLatin1String("Analogue min 60")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Digital max 74")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Meter threshold")));
    // "<50" against 60 is a bound: at least 10 dB short, not exactly 10.
    EXPECT_TRUE(line(summary, QStringLiteral("3 Roof amplifier"))
                    .contains(QLatin1String("at least 10.0 dB short")))
        << line(summary, QStringLiteral("3 Roof amplifier")).toStdString();

    // The page is the one the locale measures in: Letter in the US, else A4.
    for (const auto &[locale, size] : {std::pair {"en_US.UTF-8", "612 x 792 pts (letter)"},
                                       std::pair {"C.UTF-8", "595 x 842 pts (A4)"}}) {
        RunOptions options;
        options.set = {{QStringLiteral("LC_ALL"), QLatin1String(locale)},
                       {QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config"))}};
        const QString paged = path(QStringLiteral("paged.pdf"));
        EXPECT_EQ(runProgram(cliProgram(),
                             {QStringLiteral("--base-dir"), rig.base(), QStringLiteral("loggers"),
                              QStringLiteral("report"), logs[0], QStringLiteral("--pdf"), paged},
                             options)
                      .exitCode,
                  0);
        EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {paged}).contains(QLatin1String(size)))
            << locale;
        QFile::remove(paged);
    }

    // A file that cannot be read is named, and the report already there stays as it was.
    const QByteArray before = readAll(pdf);
    const QString missing = temp + QStringLiteral("/temp09.log");
    std::tie(code, out) = cli({QStringLiteral("loggers"), QStringLiteral("report"), logs[0],
                               missing, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains(QDir::toNativeSeparators(missing))) << out.toStdString();
    EXPECT_EQ(readAll(pdf), before);
    const QStringList left = QDir(rig.base()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList {QStringLiteral("report.pdf")}) << "nothing half-written";
    // A place the report cannot go is named too.
    const QString nowhere = path(QStringLiteral("no-such-folder/report.pdf"));
    std::tie(code, out) = cli({QStringLiteral("loggers"), QStringLiteral("report"), logs[0],
                               QStringLiteral("--pdf"), nowhere});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(
        out.contains(QDir::toNativeSeparators(nowhere) + QStringLiteral(" could not be written")))
        << out.toStdString();

    // A limits file named on the command line is used as it is, and must exist.
    writeAll(path(QStringLiteral("strict.ini")), "[Digital]\r\nMERMin=40\r\n");
    const QString strict = path(QStringLiteral("strict.pdf"));
    std::tie(code, out) = cli({QStringLiteral("loggers"), QStringLiteral("report"), logs[0],
                               QStringLiteral("--pdf"), strict, QStringLiteral("--limits"),
                               path(QStringLiteral("strict.ini"))});
    ASSERT_EQ(code, 0) << out.toStdString();
    const QString strictText = run(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), strict, QStringLiteral("-")});
    EXPECT_TRUE(line(strictText, QStringLiteral("CH21")).contains(QLatin1String(" Fail")));
    EXPECT_TRUE(line(strictText, QStringLiteral("E5")).contains(QLatin1String(" Not judged")));
    std::tie(code, out) = cli({QStringLiteral("loggers"), QStringLiteral("report"), logs[0],
                               QStringLiteral("--pdf"), strict, QStringLiteral("--limits"),
                               path(QStringLiteral("none.ini"))});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains(QLatin1String("none.ini"))) << out.toStdString();
}

// The dialog: the limits as the file has them now, the editor opened on that file, a broken
// file keeping the dialog open with its reason, the fields remembered only when accepted.
TEST_F(ReportTest, DialogShowsAndEditsTheLimits)
{
    const QString limits = path(QStringLiteral("cfg/report-limits.ini"));
    const QString fields = path(QStringLiteral("cfg/report.ini"));
    ReportDialog dialog(rig.interaction, 2, nullptr, limits, fields);
    EXPECT_TRUE(dialog.Marked->isChecked());
    EXPECT_TRUE(dialog.LimitsText->text().contains(QLatin1String("Analogue level 60 to 77")));
    QStringList opened;
    dialog.setOpener([&](const QString &file) {
        opened << file;
        // The user's edit, saved in the editor.
        writeAll(file, "[Digital]\r\nMERMin=31\r\n");
        return true;
    });
    dialog.EditLimits->click();
    EXPECT_EQ(opened, QStringList {limits});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.limits().digital.merMin, 31);
    EXPECT_FALSE(dialog.limits().analogue.levelMin);
    EXPECT_EQ(dialog.LimitsText->text(), QStringLiteral("Digital MER at least 31 dB"));

    ReportDialog second(rig.interaction, 0, nullptr, limits, fields);
    EXPECT_TRUE(second.Files->isChecked()) << "nothing marked: files";
    EXPECT_FALSE(second.Marked->isEnabled());
    second.setFileChooser([&] { return QStringList {path(QStringLiteral("a.log"))}; });
    second.ChooseFiles->click();
    EXPECT_EQ(second.files(), QStringList {path(QStringLiteral("a.log"))});
    writeAll(limits, "[Digital]\r\nMERMin=high\r\n");
    second.Title->setText(QStringLiteral("Not kept"));
    second.accept();
    EXPECT_NE(second.result(), QDialog::Accepted);
    EXPECT_TRUE(rig.interaction.messageTexts().last().contains(QLatin1String("Digital/MERMin")));
    EXPECT_TRUE(LoggerReport::loadFields(fields).title.isEmpty());
}

// The limits in a table of the dialog: each valid edit goes to the limits file, a cell that is no
// number holds the report back; named sets are saved, chosen, exported and imported as files.
TEST_F(ReportTest, LimitsAreEditedInATableAndKeptAsNamedSets)
{
    const QString limits = path(QStringLiteral("cfg/report-limits.ini"));
    const QString fields = path(QStringLiteral("cfg/report.ini"));
    ReportDialog dialog(rig.interaction, 2, nullptr, limits, fields);
    QTableWidget *table = dialog.LimitsTable;
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(table->item(4, 1)->text(), QStringLiteral("28"));
    EXPECT_FALSE(table->item(4, 0)->flags() & Qt::ItemIsEditable) << "no MER for analogue";
    EXPECT_FALSE(table->item(2, 1)->flags() & Qt::ItemIsEditable) << "no C/N for digital";

    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    table->item(0, 1)->setText(QStringLiteral("50,5"));
    EXPECT_EQ(dialog.limits().digital.levelMin, 50.5);
    EXPECT_TRUE(readAll(limits).contains("PowerMin=50.5\r\n"));
    table->item(3, 0)->setText(QStringLiteral(""));
    EXPECT_FALSE(dialog.limits().analogue.vaMin);
    table->item(2, 0)->setText(QStringLiteral("high"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(readAll(limits).contains("CNMin=43\r\n")) << "a bad cell is not written";
    table->item(2, 0)->setText(QStringLiteral("44"));
    EXPECT_TRUE(ok->isEnabled());

    // Saved as "outlet" among the sets; exported to a file for others.
    const QString sets = LoggerReport::limitSetsFolder(limits);
    rig.interaction.saveFiles.push_back(QDir(sets).filePath(QStringLiteral("outlet.ini")));
    dialog.SaveSet->click();
    EXPECT_EQ(LoggerReport::limitSetNames(limits), QStringList {QStringLiteral("outlet")});
    EXPECT_EQ(dialog.LimitSet->currentText(), QStringLiteral("outlet"));
    const QString exported = path(QStringLiteral("given/outlet.ini"));
    QDir().mkpath(QFileInfo(exported).absolutePath());
    rig.interaction.saveFiles.push_back(exported);
    dialog.ExportLimits->click();
    EXPECT_EQ(readAll(exported), readAll(limits));

    // A company's "headend" set imported: in the table, in the file and among the sets.
    const QString headend = path(QStringLiteral("given/headend.ini"));
    writeAll(headend, "[Digital]\r\nPowerMin=60\r\nMERMin=35\r\n");
    rig.interaction.openFiles.push_back(headend);
    dialog.ImportLimits->click();
    EXPECT_EQ(table->item(4, 1)->text(), QStringLiteral("35"));
    EXPECT_TRUE(table->item(0, 0)->text().isEmpty());
    EXPECT_EQ(dialog.limits().digital.merMin, 35);
    EXPECT_EQ(LoggerReport::limitSetNames(limits),
              QStringList({QStringLiteral("headend"), QStringLiteral("outlet")}));

    // Choosing "outlet" again brings its limits back.
    dialog.LimitSet->setCurrentIndex(dialog.LimitSet->findText(QStringLiteral("outlet")));
    Q_EMIT dialog.LimitSet->activated(dialog.LimitSet->currentIndex());
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("50.5"));
    EXPECT_EQ(dialog.limits().analogue.cnMin, 44);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.limits().analogue.cnMin, 44);
}

} // namespace
