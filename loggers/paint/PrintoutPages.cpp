// The pages of a print file (see PrintoutPages.h).
#include "loggers/paint/PrintoutPages.h"

#include "base/RunSettings.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerPrintout.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace PrintoutPages {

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

Drawn drawTextFile(QPagedPaintDevice &device, const QString &path, int fontSize)
{
    TextReader in(path);
    if (!in.isOpen())
        return Drawn::NotOpened;
    QPainter painter;
    if (!painter.begin(&device))
        return Drawn::NotBegun;
    painter.setFont(printFont(fontSize));
    const QFontMetricsF metrics(painter.font(), &device);
    // Rounded down, so the box characters of one line touch those of the next: a line apart by
    // even a fraction of a unit would show as a gap in every vertical bar.
    const int lineHeight = std::max(1, int(std::floor(metrics.height())));
    const int limit = device.height() - kBottomReserve;

    int n = 0;
    QByteArray piece;
    while (in.readPiece(kLineBuffer, piece)) {
        int y = n * lineHeight + kMargin;
        // A page too short for even one line still takes one line a page, never a blank one.
        if (y > limit && n > 0) {
            device.newPage();
            n = 0;
            y = kMargin;
        }
        // Only a real line end is dropped: a last line without one keeps its last character.
        painter.drawText(QPointF(kMargin, y + metrics.ascent()),
                         LoggerPrintout::fromCp437(withoutLineFeed(piece)));
        ++n;
    }
    painter.end();
    return Drawn::Pages;
}

int makePrintFile(const RunSettings &settings, int loggerNumber, const QString &logPath,
                  QString &printPath)
{
    QDir().mkpath(WorkFiles::dir(settings.BaseDirectory, WorkFiles::TempDir));
    printPath = LoggerPrintout::printFilePath(settings.BaseDirectory, loggerNumber);
    return LoggerPrintout::FormatLoggerPrintout(logPath, printPath, settings.ModelCode);
}

QString printTitle(int loggerNumber)
{
    return QStringLiteral("DATALOGGER %1").arg(loggerNumber);
}

int printLoggerToPdf(QPdfWriter &writer, const RunSettings &settings, int loggerNumber,
                     const QString &logPath)
{
    QString printPath;
    const int result = makePrintFile(settings, loggerNumber, logPath, printPath);
    writer.setTitle(printTitle(loggerNumber));
    drawTextFile(writer, printPath, settings.PrintFontSize);
    return result;
}

} // namespace PrintoutPages
