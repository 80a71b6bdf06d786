#include "loggers/ui/Printing.h"

#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerPrintout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace Printing {

namespace {

// Device units of the printer.
constexpr int kMargin = 80;
constexpr int kBottomReserve = 160;
// Lines are read as through a 150-byte buffer: at most 149 characters each.
constexpr int kLineBuffer = 150;

QFont printFont(int fontSize)
{
    // Fixed pitch with the box-drawing characters; the style hint finds the system's own
    // typewriter font where none of ours is there.
    QFont font(PrintFontFamily(QFontDatabase::families()));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(EffectiveFontSize(fontSize));
    return font;
}

QString jobTitle(int loggerNumber)
{
    return QStringLiteral("DATALOGGER %1").arg(loggerNumber);
}

// The print file of the logger, formatted afresh from the .log file.
int makePrintFile(const RunSettings &settings, int loggerNumber, const QString &logPath,
                  QString &printPath)
{
    QDir().mkpath(WorkFiles::dir(settings.BaseDirectory, WorkFiles::TempDir));
    printPath = LoggerPrintout::printFilePath(settings.BaseDirectory, loggerNumber);
    return LoggerPrintout::FormatLoggerPrintout(logPath, printPath, settings.ModelCode);
}

} // namespace

QString PrintFontFamily(const QStringList &families)
{
    // Windows has no DejaVu; Courier New, what a typewriter hint finds there, leaves gaps
    // between the box lines.
    static const QStringList preferred = {QStringLiteral("DejaVu Sans Mono"),
                                          QStringLiteral("Consolas"),
                                          QStringLiteral("Lucida Console")};
    for (const QString &family : preferred) {
        if (families.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return preferred.first();
}

int EffectiveFontSize(int fontSize)
{
    return std::clamp(fontSize, 1, 1000);
}

bool PrinterAvailable(const QPrinter &printer)
{
    // Without an installed printer Qt falls back to PDF output, which needs a file to go to.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

bool EnsurePrinter(QPrinter &printer, Interaction &interaction)
{
    if (PrinterAvailable(printer))
        return true;
    const auto answer = interaction.ask(
        //: The caption of the question asked when no printer is available.
        QCoreApplication::translate("Printing", "Print"),
        //: "Print Setup" is the command's name on the window's button or menu.
        QCoreApplication::translate("Printing",
                                    "No printer is available\n\nOpen Print Setup to choose a "
                                    "printer or printing to a PDF file?"),
        Interaction::Buttons::YesNo, Interaction::Icon::Warning);
    if (answer != Interaction::Answer::Yes)
        return false;
    return interaction.printSetup() && PrinterAvailable(printer);
}

void SetPrintTitle(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
}

void PrintTextFile(QPrinter &printer, const QString &path, int fontSize)
{
    TextReader in(path);
    if (!in.isOpen())
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        // A print that could not begin (no printer, a PDF file that cannot be written) leaves
        // the printer marked active, refusing every later setting and print of the session.
        if (printer.printerState() == QPrinter::Active && printer.paintEngine())
            printer.paintEngine()->end();
        return;
    }
    painter.setFont(printFont(fontSize));
    const QFontMetricsF metrics(painter.font(), &printer);
    // Rounded down, so the box characters of one line touch those of the next: a line apart by
    // even a fraction of a unit would show as a gap in every vertical bar.
    const int lineHeight = std::max(1, int(std::floor(metrics.height())));
    const int limit = printer.height() - kBottomReserve;

    int n = 0;
    QByteArray piece;
    while (in.readPiece(kLineBuffer, piece)) {
        int y = n * lineHeight + kMargin;
        // A page too short for even one line still takes one line a page, never a blank one.
        if (y > limit && n > 0) {
            printer.newPage();
            n = 0;
            y = kMargin;
        }
        // Only a real line end is dropped: a last line without one keeps its last character.
        painter.drawText(QPointF(kMargin, y + metrics.ascent()),
                         LoggerPrintout::fromCp437(withoutLineFeed(piece)));
        ++n;
    }
    painter.end();
}

void PrintKeepingEveryPdf(QPrinter &printer, Interaction &interaction, const QString &path,
                          int fontSize)
{
    const QString chosen = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || chosen.isEmpty()) {
        PrintTextFile(printer, path, fontSize);
        return;
    }
    const QFileInfo info(chosen);
    const QString own = QDir(info.absolutePath())
                            .filePath(info.completeBaseName() + QLatin1Char(' ')
                                      + printer.docName() + QStringLiteral(".pdf"));
    if (QFileInfo::exists(own)
        && interaction.ask(QCoreApplication::translate("Printing", "Print"),
                           //: %1 is a PDF file a print would go into.
                           QCoreApplication::translate("Printing", "%1 exists already. Replace it?")
                               .arg(QDir::toNativeSeparators(own)),
                           Interaction::Buttons::YesNo, Interaction::Icon::Warning)
            != Interaction::Answer::Yes)
        return;
    printer.setOutputFileName(own);
    PrintTextFile(printer, path, fontSize);
    printer.setOutputFileName(chosen);
}

int FormatAndPrintLogger(QPrinter &printer, const RunSettings &settings, int loggerNumber,
                         const QString &logPath)
{
    QString printPath;
    const int result = makePrintFile(settings, loggerNumber, logPath, printPath);
    SetPrintTitle(printer, jobTitle(loggerNumber));
    PrintTextFile(printer, printPath, settings.PrintFontSize);
    return result;
}

void PrintLoggerFile(QPrinter &printer, const RunSettings &settings, int loggerNumber,
                     const QString &logPath)
{
    FormatAndPrintLogger(printer, settings, loggerNumber, logPath);
}

void PreviewLoggerFile(QPrinter &printer, QWidget *parent, const RunSettings &settings,
                       int loggerNumber, const QString &logPath)
{
    QString printPath;
    makePrintFile(settings, loggerNumber, logPath, printPath);
    SetPrintTitle(printer, jobTitle(loggerNumber));
    QPrintPreviewDialog dialog(&printer, parent);
    // Large enough to read a table line of 144 characters at the size a page opens with.
    if (const QScreen *screen = dialog.screen())
        dialog.resize(screen->availableSize() * 0.8);
    const int fontSize = settings.PrintFontSize;
    // The preview and a print started from it draw with the one routine "Print" uses.
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&printPath, fontSize](QPrinter *target) { PrintTextFile(*target, printPath, fontSize); });
    dialog.exec();
}

} // namespace Printing
