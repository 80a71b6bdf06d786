#include "loggers/ui/Printing.h"

#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "loggers/paint/PrintoutPages.h"
#include "loggers/paint/ReportPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace Printing {

QPageSize::PageSizeId ReportPageSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPageSize::PageSizeId id = printer.defaultPageSize().id();
        if (id == QPageSize::A4 || id == QPageSize::Letter)
            return id;
    }
    return ReportPdf::localePageSize();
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
    // A print that could not begin (no printer, a PDF file that cannot be written) leaves the
    // printer marked active, refusing every later setting and print of the session.
    if (PrintoutPages::drawTextFile(printer, path, fontSize) == PrintoutPages::Drawn::NotBegun
        && printer.printerState() == QPrinter::Active && printer.paintEngine())
        printer.paintEngine()->end();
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
    const int result = PrintoutPages::makePrintFile(settings, loggerNumber, logPath, printPath);
    SetPrintTitle(printer, PrintoutPages::printTitle(loggerNumber));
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
    PrintoutPages::makePrintFile(settings, loggerNumber, logPath, printPath);
    SetPrintTitle(printer, PrintoutPages::printTitle(loggerNumber));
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
