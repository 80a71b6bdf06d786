// Printing as it comes out of the printer: PDFs read back with poppler's pdftotext (where each
// line sits on which page) and pdftoppm (whether the box lines are drawn unbroken).

#include "app/ui/QtInteraction.h"
#include "base/RunSettings.h"
#include "loggers/LoggerPrintout.h"
#include "loggers/paint/PrintoutPages.h"
#include "loggers/ui/Printing.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/ScriptedInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The bottom edge of a word is matched by the pattern but not kept.
struct Word
{
    double xMin;
    double yMin;
    double xMax;
    QString text;
};
using Page = QList<Word>;

QByteArray run(const QString &program, const QStringList &args)
{
    // Only the program's standard output is kept, converted to UTF-8.
    return runProgram(program, args).out.toUtf8();
}

// The words of every page with their boxes, in points from the page's top left.
QList<Page> pdfWords(const QString &pdf)
{
    // pdftotext -bbox writes an HTML page with one element per word; the output "-" sends it to
    // standard output.
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    // Compiled once, since it is used for every page of every PDF read.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Page> pages;
    // Splitting on "<page " leaves the document head as the first piece, which mid(1) drops; each
    // remaining piece is one page, in order.
    for (const QString &chunk : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        Page page;
        for (auto it = word.globalMatch(chunk); it.hasNext();) {
            const auto m = it.next();
            // Words stay in the order pdftotext lists them, which the tests read as reading order.
            page.append({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4)});
        }
        pages.append(page);
    }
    return pages;
}

QString pdfTitle(const QString &pdf)
{
    // Takes the first "Title:" line of pdfinfo's output; the result is empty when there is none.
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    static const QRegularExpression title(QStringLiteral("Title:\\s*(.*)\\n"));
    return title.match(info).captured(1).trimmed();
}

void toPdf(QPrinter &printer, const QString &pdf)
{
    // With PDF output and a file name, printing writes to that file instead of a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
}

// For 3 this gives "LINE0001\r\nLINE0002\r\nLINE0003\r\n"; each line is a single word for
// pdftotext, so words and lines can be counted alike.
QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "LINE" + QByteArray::number(i).rightJustified(4, '0') + "\r\n";
    return text;
}

// A digital logger as the meter's download writes it, with `channels` measurement lines.
QByteArray digitalLog(int loggerNumber, int channels)
{
    // The header carries the logger number and the channel count, then one CSV row per channel
    // follows the column names.
    QByteArray log = "#=====================================\r\n"
                     "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                     "#=====================================\r\n"
                     "DEVICE=KAVIRO-12 VELTANO/S\r\nLOGGER NUMBER="
        + QByteArray::number(loggerNumber)
        + "\r\nLOCATION=ROOF\r\nAUDIO CARRIER SIGNAL=FM\r\nUNITS=dBuV\r\nTIME=09:15:30\r\n"
          "DATE=14/03/2024\r\nAUDIO FREQUENCY=5.50\r\nTHRESHOLD LEVEL=OFF\r\nLOGGER TYPE=3\r\n"
          "CHANNEL PLAN=C21\r\nCHANNEL NUMBER="
        + QByteArray::number(channels)
        + "\r\n[MEASURES]\r\nLOGGER=2\r\nNUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,"
          "ANNEX,SYMBOLRATE,LEVEL,  V/A,  C/N,CHANNEL POWER,  MER\r\n";
    // Row i is numbered right-justified in six characters and names channel CH(20 + i), so 3
    // channels give CH21 to CH23.
    for (int i = 1; i <= channels; ++i)
        log += QByteArray::number(i).rightJustified(6) + ",   CH" + QByteArray::number(20 + i)
            + ",   474.00,     8.00, -1.25,     QAM64,  DVB,      6875,     ,     ,     ,"
              "           65,   34\r\n";
    return log;
}

class PrintingTest : public ::testing::Test
{
protected:
    // Every file of a test lives in its own temporary folder, removed with the fixture.
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

TEST_F(PrintingTest, PagesBreakBeforeTheBottomReserve)
{
    writeAll(path(QStringLiteral("long.txt")), numberedLines(300));
    struct Case
    {
        int fontSize;
        QPrinter::PrinterMode mode;
    };
    // Holds the first page's line count of each case in case order: 6-point screen, 12-point
    // screen, 6-point high resolution.
    QList<int> perPage;
    for (const Case &c :
         {Case {6, QPrinter::ScreenResolution}, Case {12, QPrinter::ScreenResolution},
          Case {6, QPrinter::HighResolution}}) {
        SCOPED_TRACE(c.fontSize);
        SCOPED_TRACE(c.mode);
        QPrinter printer(c.mode);
        // The name includes both size and mode, so no case overwrites another's PDF.
        const QString pdf = path(QStringLiteral("long%1-%2.pdf").arg(c.fontSize).arg(c.mode));
        toPdf(printer, pdf);
        Printing::PrintTextFile(printer, path(QStringLiteral("long.txt")), c.fontSize);

        const QList<Page> pages = pdfWords(pdf);
        ASSERT_GE(pages.size(), 2);
        // Device units per point, and where the printable area begins on the paper.
        const double units = printer.resolution() / 72.0;
        const QRectF area = printer.pageLayout().paintRectPoints();
        // The last 160 device units of the page height are kept free of lines.
        const double limit = printer.height() - 160;
        QStringList all;
        for (int p = 0; p < pages.size(); ++p) {
            const Page &page = pages.at(p);
            ASSERT_GE(page.size(), 2);
            for (const Word &w : page)
                all << w.text;
            // 80 units from the printable area's left and top edges.
            EXPECT_NEAR((page.first().xMin - area.left()) * units, 80, 0.5 * units);
            // Half a point of slack, expressed in device units.
            EXPECT_NEAR((page.first().yMin - area.top()) * units, 80, 0.5 * units);
            // The line pitch comes from the first two words, which the assertion above guarantees.
            const double line = (page.at(1).yMin - page.at(0).yMin) * units;
            const double last = (page.last().yMin - area.top()) * units;
            EXPECT_LE(last, limit + 0.5);
            // A full page ends where one more line would start beyond the limit.
            if (p + 1 < pages.size()) {
                // On a page that is not the last, one more line would have started past the limit,
                // so pages are not broken early.
                EXPECT_GT(last + line, limit - 0.5);
            }
            // The first page's count is recorded, and every middle page must match it; the last
            // page may hold fewer lines.
            if (p == 0) {
                perPage << page.size();
            } else if (p + 1 < pages.size()) {
                EXPECT_EQ(page.size(), perPage.last());
            }
        }
        // Every line once, in order, however the pages fall.
        EXPECT_EQ(all.join(QLatin1Char('\n')).toLatin1(),
                  numberedLines(300).replace("\r\n", "\n").chopped(1));
    }
    // perPage[1] is the 12-point case and perPage[0] the 6-point one, both at screen resolution.
    EXPECT_LT(perPage.at(1), perPage.at(0)) << "a larger font fits fewer lines";
}

TEST_F(PrintingTest, SizesThatCannotDrawUseTheSmallest)
{
    writeAll(path(QStringLiteral("long.txt")), numberedLines(400));
    QList<qsizetype> firstPage;
    // All three sizes must print all 400 lines and fill the first page alike, so each falls back
    // to the same smallest size.
    for (int size : {1, 0, -5}) {
        SCOPED_TRACE(size);
        QPrinter printer;
        const QString pdf = path(QStringLiteral("size%1.pdf").arg(size));
        toPdf(printer, pdf);
        Printing::PrintTextFile(printer, path(QStringLiteral("long.txt")), size);
        const QList<Page> pages = pdfWords(pdf);
        ASSERT_FALSE(pages.isEmpty());
        qsizetype words = 0;
        for (const Page &page : pages)
            words += page.size();
        EXPECT_EQ(words, 400);
        firstPage << pages.first().size();
    }
    EXPECT_EQ(firstPage.at(1), firstPage.at(0));
    EXPECT_EQ(firstPage.at(2), firstPage.at(0));
}

TEST(PrintFont, FirstOfOursThatTheSystemHas)
{
    // Each case lists the families the system has and the family the program must choose.
    const struct
    {
        QStringList families;
        QString chosen;
    } cases[] = {
        // Linux
        {{"DejaVu Sans", "DejaVu Sans Mono", "Liberation Mono"}, "DejaVu Sans Mono"},
        // Windows: never Courier New, which leaves gaps between the box lines.
        {{"Arial", "Courier New", "Lucida Console", "Consolas"}, "Consolas"},
        {{"Courier New", "Lucida Console"}, "Lucida Console"},
        {{"consolas"}, "Consolas"},
        {{"Courier New"}, "DejaVu Sans Mono"},
        {{}, "DejaVu Sans Mono"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrintoutPages::PrintFontFamily(c.families), c.chosen) << c.families.join(", ").toStdString();
}

TEST_F(PrintingTest, BoxLinesAreUnbroken)
{
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ModelCode = 40;
    writeAll(path(QStringLiteral("in.log")), digitalLog(7, 3));
    // Sizes whose 133-character lines fit across the page, in both kinds of device units.
    for (const auto &[size, mode] :
         {std::pair {6, QPrinter::ScreenResolution}, std::pair {4, QPrinter::ScreenResolution},
          std::pair {6, QPrinter::HighResolution}}) {
        SCOPED_TRACE(size);
        SCOPED_TRACE(mode);
        settings.PrintFontSize = size;
        QPrinter printer(mode);
        const QString pdf = path(QStringLiteral("box%1-%2.pdf").arg(size).arg(mode));
        toPdf(printer, pdf);
        Printing::PrintLoggerFile(printer, settings, 7, path(QStringLiteral("in.log")));

        // The table's top and bottom borders as pdftotext finds them.
        const Page page = pdfWords(pdf).value(0);
        // An unbroken border is reported by pdftotext as a single 133-character word, found by the
        // corner character it starts with.
        const auto border = [&](QChar corner) {
            for (const Word &w : page)
                if (w.text.size() == 133 && w.text.front() == corner)
                    return w;
            ADD_FAILURE() << "no border";
            return Word {};
        };
        const Word top = border(QChar(0x250C));
        const Word bottom = border(QChar(0x2514));

        const int dpi = 300;
        // Renders the page in gray at 300 dpi; -singlefile writes "box.pgm" without a page number
        // in the name.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-singlefile"), pdf, path(QStringLiteral("box"))});
        const QImage image(path(QStringLiteral("box.pgm")));
        ASSERT_FALSE(image.isNull());
        // The longest straight runs of ink, down a column and along a row.
        int down = 0;
        int along = 0;
        // A dark pixel is one whose gray value is below 160; any lighter pixel resets the run, so
        // a single gap shortens it.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0, run = 0; y < image.height(); ++y) {
                run = qGray(image.pixel(x, y)) < 160 ? run + 1 : 0;
                down = std::max(down, run);
            }
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 160 ? run + 1 : 0;
                along = std::max(along, run);
            }
        }
        // 300 dpi over 72 points gives about 4.17 pixels per point.
        const double pixels = dpi / 72.0;
        // The width of one character cell, from the 133 characters of the top border.
        const double cell = (top.xMax - top.xMin) / 133;
        // The side bars run from the top border's middle to the bottom one's; the borders from
        // the first cell's middle to the last one's. A gap between lines or cells breaks them.
        EXPECT_GE(down, 0.95 * (bottom.yMin - top.yMin) * pixels);
        EXPECT_GE(along, 0.95 * (top.xMax - top.xMin - cell) * pixels);
    }
}

TEST_F(PrintingTest, LoggerPrintedUnderItsTitle)
{
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ModelCode = 40;
    writeAll(path(QStringLiteral("in.log")), digitalLog(7, 2));
    QPrinter printer;
    toPdf(printer, path(QStringLiteral("logger.pdf")));
    // Printing writes the formatted print file into the settings' base folder and prints it under
    // a title built from the logger number.
    Printing::PrintLoggerFile(printer, settings, 7, path(QStringLiteral("in.log")));

    EXPECT_EQ(printer.docName(), QStringLiteral("DATALOGGER 7"));
    EXPECT_EQ(pdfTitle(path(QStringLiteral("logger.pdf"))), QStringLiteral("DATALOGGER 7"));
    // The logger number takes two digits in the print file's name: 7 becomes "print07".
    const QString printFile = path(QStringLiteral("temp/print07.txt"));
    ASSERT_TRUE(QFileInfo::exists(printFile));
    // Formatting the same log again with model code 40 must give the same bytes as the file
    // printing left behind.
    ASSERT_EQ(LoggerPrintout::FormatLoggerPrintout(path(QStringLiteral("in.log")),
                                                   path(QStringLiteral("again.txt")), 40),
              0);
    EXPECT_EQ(readAll(printFile), readAll(path(QStringLiteral("again.txt"))));
    // Every line of the print file is on the page, drawn as the characters its bytes stand for.
    QStringList drawn;
    for (const Word &w : pdfWords(path(QStringLiteral("logger.pdf"))).value(0))
        drawn << w.text;
    QStringList expected;
    // Each print file line is decoded from CP437, with the CR removed by trimmed(), and split into
    // words as pdftotext reports them.
    for (const QByteArray &line : readAll(printFile).split('\n'))
        expected << LoggerPrintout::fromCp437(line.trimmed())
                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(drawn, expected);

    // A print file that cannot be read prints nothing: no job, no file.
    QPrinter none;
    toPdf(none, path(QStringLiteral("none.pdf")));
    Printing::PrintTextFile(none, path(QStringLiteral("missing.txt")), 6);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("none.pdf"))));
}

TEST_F(PrintingTest, TheWidestLineFitsA4AndLetter)
{
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ModelCode = 40;
    settings.PrintFontSize = 6;
    // Type 4: 13 columns, 144 characters a line.
    writeAll(path(QStringLiteral("in.log")),
             digitalLog(7, 2).replace("LOGGER TYPE=3", "LOGGER TYPE=4"));
    for (const auto id : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(id);
        // The program's own printer, with a quarter inch of hardware margin on every side.
        QtInteraction interaction;
        // The printer comes from the program's own interaction object, so its defaults apply, with
        // margins then set to 6.35 mm on every side.
        QPrinter &printer = interaction.printer();
        printer.setPageSize(QPageSize(id));
        printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        const QString pdf = path(QStringLiteral("wide%1.pdf").arg(id));
        toPdf(printer, pdf);
        Printing::PrintLoggerFile(printer, settings, 7, path(QStringLiteral("in.log")));

        const QRectF area = printer.pageLayout().paintRectPoints();
        int borders = 0;
        // Only the four full-width rule lines are 144 characters long; each must end inside the
        // paintable area.
        for (const Word &w : pdfWords(pdf).value(0)) {
            if (w.text.size() != 144)
                continue;
            ++borders;
            EXPECT_LE(w.xMax, area.right()) << w.text.toStdString();
        }
        // Top, bottom and two separators: every one whole on one line.
        EXPECT_EQ(borders, 4);
    }
}

TEST_F(PrintingTest, NoPrinterSaysSoAndOffersPrintSetup)
{
    writeAll(path(QStringLiteral("text.txt")), numberedLines(3));
    struct Case
    {
        const char *name;
        Interaction::Answer answer;
        bool setupAccepted;
        bool printed;
    };
    const Case cases[] = {
        {"declined", Interaction::Answer::No, false, false},
        {"setup cancelled", Interaction::Answer::Yes, false, false},
        {"PDF chosen in setup", Interaction::Answer::Yes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No printer installed: PDF output without a file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        // Each case name gives its own PDF path.
        const QString pdf = path(QStringLiteral("%1.pdf").arg(c.name));
        // A print tried before anything was set fails, and leaves the printer usable.
        Printing::PrintTextFile(printer, path(QStringLiteral("text.txt")), 6);

        ScriptedInteraction ui;
        ui.answers = {c.answer};
        ui.printSetups = {c.setupAccepted};
        // Setting the file name here acts as the user choosing PDF output in the setup dialog.
        ui.onPrintSetup = [&] {
            printer.setOutputFileName(pdf);
        };
        // One question is always asked; the setup dialog opens only after Yes, and the printer is
        // ready only when setup was accepted.
        const bool ready = Printing::EnsurePrinter(printer, ui);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_TRUE(ui.questions[0].text.startsWith(QStringLiteral("No printer is available")));
        EXPECT_EQ(ui.printSetupsShown, c.answer == Interaction::Answer::Yes ? 1 : 0);
        EXPECT_EQ(ready, c.printed);
        if (ready)
            Printing::PrintTextFile(printer, path(QStringLiteral("text.txt")), 6);
        EXPECT_EQ(QFileInfo::exists(pdf), c.printed);
        if (c.printed) {
            // The three lines of text.txt give exactly three words on the first page.
            EXPECT_EQ(pdfWords(pdf).value(0).size(), 3);
        }
    }
    // With a printer (here a PDF file) nothing is asked.
    QPrinter printer;
    toPdf(printer, path(QStringLiteral("ready.pdf")));
    ScriptedInteraction ui;
    EXPECT_TRUE(Printing::EnsurePrinter(printer, ui));
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(PrintingTest, PreviewShowsThePagesThePrintHas)
{
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.PrintFontSize = 12;
    // Sixty channels at 12 points need at least three pages.
    writeAll(path(QStringLiteral("in.log")), digitalLog(3, 60));
    QPrinter printer;
    toPdf(printer, path(QStringLiteral("print.pdf")));
    Printing::PrintLoggerFile(printer, settings, 3, path(QStringLiteral("in.log")));
    const qsizetype printed = pdfWords(path(QStringLiteral("print.pdf"))).size();
    ASSERT_GE(printed, 3);

    int previewed = -1;
    QString title;
    // Whatever it finds, the dialog is closed, so a failure cannot leave the test waiting.
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            title = dialog->printer()->docName();
            if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
                previewed = view->pageCount();
            dialog->reject();
        }
    });
    QPrinter screen;
    // No parent widget is given for the preview dialog.
    Printing::PreviewLoggerFile(screen, nullptr, settings, 3, path(QStringLiteral("in.log")));
    EXPECT_EQ(previewed, printed);
    EXPECT_EQ(title, QStringLiteral("DATALOGGER 3"));
}

TEST_F(PrintingTest, CommandLinePrintsToPdf)
{
    writeAll(path(QStringLiteral("in.log")), digitalLog(5, 2));
    // Runs "loggers print" with the given arguments in the test folder and returns its exit code
    // and standard output.
    const auto cli = [&](const QStringList &args) {
        RunOptions options;
        options.workingDirectory = folder.path();
        // No display and no platform chosen: the command finds one that draws by itself.
        options.unset = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        // A fixed locale keeps output and paper size the same on every machine.
        options.set = {{QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}};
        const ProgramRun run = runProgram(
            cliProgram(), QStringList {QStringLiteral("loggers"), QStringLiteral("print")} + args,
            options);
        return std::pair {run.exitCode, run.out.toUtf8()};
    };
    const QString printFile = QDir::toNativeSeparators(path(QStringLiteral("temp/print05.txt")));
    const QString pdf = QDir::toNativeSeparators(path(QStringLiteral("out.pdf")));

    auto [code, out]
        = cli({QStringLiteral("in.log"), QStringLiteral("--pdf"), QStringLiteral("out.pdf"),
               QStringLiteral("--model"), QStringLiteral("40")});
    EXPECT_EQ(code, 0) << out.toStdString();
    // On success the program prints the print file's path and then the PDF's, one per line, with
    // native separators.
    EXPECT_EQ(out, (printFile + QLatin1Char('\n') + pdf + QLatin1Char('\n')).toUtf8());
    ASSERT_EQ(LoggerPrintout::FormatLoggerPrintout(path(QStringLiteral("in.log")),
                                                   path(QStringLiteral("again.txt")), 40),
              0);
    EXPECT_EQ(readAll(printFile), readAll(path(QStringLiteral("again.txt"))));
    EXPECT_EQ(pdfTitle(pdf), QStringLiteral("DATALOGGER 5"));
    // The third word of the first page is the device name from the log header.
    EXPECT_EQ(pdfWords(pdf).value(0).value(2).text, QStringLiteral("KAVIRO-12"));
    // A4 whatever the locale measures in, the text 80 units of 1200 dpi inside Qt's margins.
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(info.contains(QLatin1String("595 x 842 pts (A4)"))) << info.toStdString();
    const Word first = pdfWords(pdf).value(0).value(0);
    // The first word lies 14.82 points from the left and top edges of the page.
    EXPECT_NEAR(first.xMin, 14.82, 0.05);
    EXPECT_NEAR(first.yMin, 14.82, 0.05);

    // Failures leave the PDF of an earlier run as it was.
    const QByteArray earlier = readAll(pdf);
    writeAll(path(QStringLiteral("bad.log")), "LOGGER NUMBER=five\r\n");
    // A missing input, a logger number that is not a number, an output folder that does not exist,
    // and no PDF option at all.
    for (const QStringList &args :
         {QStringList {QStringLiteral("missing.log"), QStringLiteral("--pdf"),
                       QStringLiteral("out.pdf")},
          QStringList {QStringLiteral("bad.log"), QStringLiteral("--pdf"),
                       QStringLiteral("out.pdf")},
          QStringList {QStringLiteral("in.log"), QStringLiteral("--pdf"),
                       QStringLiteral("no/such/folder/out.pdf")},
          QStringList {QStringLiteral("in.log")}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const auto [failed, message] = cli(args);
        EXPECT_EQ(failed, 1);
        EXPECT_FALSE(message.isEmpty());
    }
    EXPECT_EQ(readAll(pdf), earlier);
    // No "out.pdf.part" file is left in the folder after the failures.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.pdf.part"))));
}

} // namespace

TEST_F(PrintingTest, PrintLoggersToAPdfKeepsEveryLogger)
{
    writeAll(path(QStringLiteral("print.txt")), numberedLines(3));
    QPrinter printer;
    toPdf(printer, path(QStringLiteral("print.pdf")));
    ScriptedInteraction interaction;
    // Each print sets the title first, and the PDF's file name is derived from that title.
    const auto printLogger = [&](int n) {
        Printing::SetPrintTitle(printer, QStringLiteral("DATALOGGER %1").arg(n));
        Printing::PrintKeepingEveryPdf(printer, interaction, path(QStringLiteral("print.txt")), 6);
    };
    printLogger(3);
    printLogger(7);
    // The PDF is written beside the printer's file as "print <title>.pdf", so the prints of
    // loggers 3 and 7 both remain.
    const QString three = path(QStringLiteral("print DATALOGGER 3.pdf"));
    EXPECT_EQ(pdfTitle(three), QStringLiteral("DATALOGGER 3"));
    EXPECT_EQ(pdfTitle(path(QStringLiteral("print DATALOGGER 7.pdf"))),
              QStringLiteral("DATALOGGER 7"));
    // No file is written under the printer's own name, and that name is set back once printing is
    // done.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("print.pdf"))));
    EXPECT_EQ(printer.outputFileName(), path(QStringLiteral("print.pdf")));
    EXPECT_TRUE(interaction.questions.empty());

    // Printed again: replaced only when the user says so.
    writeAll(three, "kept");
    // An existing PDF of the same title triggers one question naming its native path; No keeps the
    // old file.
    interaction.answers = {Interaction::Answer::No};
    printLogger(3);
    ASSERT_EQ(interaction.questions.size(), 1u);
    EXPECT_TRUE(interaction.questions[0].text.contains(QDir::toNativeSeparators(three)));
    EXPECT_EQ(readAll(three), QByteArray("kept"));
    interaction.answers = {Interaction::Answer::Yes};
    // Yes replaces the file with the new print.
    printLogger(3);
    EXPECT_EQ(pdfTitle(three), QStringLiteral("DATALOGGER 3"));
}
