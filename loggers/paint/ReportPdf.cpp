// The measurement report drawn as a PDF (see ReportPdf.h).
#include "loggers/paint/ReportPdf.h"

#include "loggers/paint/LevelsPicture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <functional>

#ifndef KAVIRO_VERSION
// Used when the build defines no version, so programLine() then ends in "unknown" rather than
// failing to compile.
#define KAVIRO_VERSION "unknown"
#endif

namespace ReportPdf {

namespace {

using LoggerReport::Verdict;

// Device units: half points, fine enough for text metrics, coarse enough that the levels
// picture keeps the proportions it has on screen.
constexpr int kResolution = 144;
// Device units per point: 2 at 144 dpi, so 8 points are 16 device units and every "points * kPt"
// below turns a size in points into device units.
constexpr double kPt = kResolution / 72.0;

// The report's palette: ink for text, muted grey for labels and footers, a rule colour for lines,
// a fill for table heads, a stripe for odd rows, and one colour per verdict as verdictColour picks
// them.
const QColor kInk(30, 30, 30);
const QColor kMuted(95, 95, 95);
const QColor kRule(170, 165, 130);
const QColor kHeadFill(232, 229, 205);
const QColor kStripe(246, 245, 236);
const QColor kPass(30, 120, 60);
const QColor kFail(185, 30, 30);
const QColor kNotJudged(110, 110, 110);

// A size in points becomes a whole pixel size in device units, rounded to the nearest: 7 points
// give 14, 7.5 give 15.
QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Pixel sizes in device units: every metric is then the same with or without the writer.
    f.setPixelSize(static_cast<int>(points * kPt + 0.5));
    f.setBold(bold);
    // Any letter spacing turns ligatures off, so that "fi" is copied and searched as two letters.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return f;
}

QColor verdictColour(Verdict verdict)
{
    // Pass is green and Fail red; any other verdict is drawn in the not-judged grey.
    return verdict == Verdict::Pass ? kPass : verdict == Verdict::Fail ? kFail : kNotJudged;
}

// No margin gives "-"; a plain margin gives one decimal, as in "2.5 dB"; with `bound` set, a
// negative margin has its sign turned round, so -3 gives "at least 3.0 dB short".
QString marginText(const std::optional<double> &margin, bool bound = false)
{
    if (!margin)
        return QStringLiteral("-");
    if (!bound)
        return QStringLiteral("%1 dB").arg(*margin, 0, 'f', 1);
    // A value beyond the meter's range: the margin is a bound, not a figure.
    if (*margin < 0)
        //: The margin of a value beyond the meter's range ("<50" against 60): %1 in dB.
        return QCoreApplication::translate("ReportPdf", "at least %1 dB short")
            .arg(-*margin, 0, 'f', 1);
    //: The margin of a value beyond the meter's range that meets its limit: %1 in dB.
    return QCoreApplication::translate("ReportPdf", "at least %1 dB").arg(*margin, 0, 'f', 1);
}

// A date as the locale writes it: the meter's "14/03/2024" and the title's own text alike.
QString localeDate(const QString &text)
{
    // The date is trimmed before parsing, so text padded with spaces still matches a format.
    const QString trimmed = text.trimmed();
    // The four-digit year is tried first. "14/03/2024" fails "dd/MM/yy" anyway, because yy takes
    // exactly two digits.
    for (const char *format : {"dd/MM/yyyy", "dd/MM/yy", "yyyy-MM-dd"}) {
        QDate date = QDate::fromString(trimmed, QLatin1String(format));
        if (date.isValid()) {
            // A two-digit year parses into the 1900s, so below 1970 it moves a century on:
            // "14/03/24" becomes 2024, while "14/03/85" stays 1985.
            if (date.year() < 1970)
                date = date.addYears(100);
            return QLocale().toString(date, QLocale::ShortFormat);
        }
    }
    // Text that no format reads, such as an empty field or a free-form date, is shown trimmed but
    // otherwise as it came.
    return trimmed;
}

// The report's limits for a logger's bars, in its units.
QList<LimitLine> limitLines(const LoggerReport::Limits &limits, const LoggerReport::Logger &logger)
{
    // Without a known offset for the logger's units, no limit can be placed on its bars, so the
    // chart gets no limit lines at all.
    QList<LimitLine> lines;
    const std::optional<double> offset
        = LoggerReport::unitsOffset(logger.contents.value(LoggerFile::UnitsKey));
    if (!offset)
        return lines;
    bool analogue = false;
    bool digital = false;
    // The conditional picks which flag to set. A logger with only digital channels gets only the
    // digital limits, and the other way round.
    for (const LoggerReport::Channel &channel : logger.channels)
        (channel.digital ? digital : analogue) = true;
    // Each limit present is moved into the logger's units by subtracting the offset. With an
    // offset of 60, a minimum of 60 gives a line at 0 labelled "Analogue min 0".
    const auto add = [&](const std::optional<double> &limit, const QString &label) {
        if (limit)
            lines.append({*limit - *offset, label.arg(*limit - *offset)});
    };
    if (analogue) {
        //: A limit line in the report's chart: %1 the value in the logger's units.
        add(limits.analogue.levelMin, QCoreApplication::translate("ReportPdf", "Analogue min %1"));
        add(limits.analogue.levelMax, QCoreApplication::translate("ReportPdf", "Analogue max %1"));
    }
    if (digital) {
        add(limits.digital.levelMin, QCoreApplication::translate("ReportPdf", "Digital min %1"));
        add(limits.digital.levelMax, QCoreApplication::translate("ReportPdf", "Digital max %1"));
    }
    return lines;
}

// A table column. The width stays 0 until fitColumns sets it from the texts.
struct Column
{
    QString title;
    double width = 0;
    Qt::Alignment align = Qt::AlignLeft;
};

// Lays the report out page by page. The first run only counts the pages (no painter), the
// second draws them knowing the count for "page n of m"; both take every decision alike.
class Layout
{
public:
    // The painter is null in the counting run. The writer is then only read for its page rectangle
    // and never told to start a page.
    Layout(QPdfWriter &writer, QPainter *painter, const Options &options, int pageCount)
        : m_writer(writer)
        , m_painter(painter)
        , m_options(options)
        , m_pageCount(pageCount)
    {
        // The paint rectangle is the page inside its margins. Its origin is the painter's origin,
        // so the body starts at 0,0.
        const QRect paint = writer.pageLayout().paintRectPixels(kResolution);
        // The bottom 24 points are kept free for the footer that finishPage draws 10 points below
        // the body.
        m_body = QRectF(0, 0, paint.width(), paint.height() - 24 * kPt);
        m_y = m_body.top();
    }

    // Pages are numbered from 1, so after a counting run this is the total page count for "page n
    // of m".
    int pages() const { return m_page; }
    double width() const { return m_body.width(); }
    double left() const { return m_body.left(); }
    double y() const { return m_y; }
    // Takes points, not device units, unlike ensure() and remaining().
    void skip(double points) { m_y += points * kPt; }
    bool drawing() const { return m_painter != nullptr; }
    QPainter &painter() { return *m_painter; }

    // The footer of the finished page is drawn before the page changes. The page number rises in
    // both runs, so the counting run sees the same page breaks as the drawing run.
    void newPage()
    {
        finishPage();
        if (m_painter)
            m_writer.newPage();
        ++m_page;
        m_y = m_body.top();
    }
    // Makes room for `height` device units, on a new page when this one has too little.
    bool ensure(double height)
    {
        // Returns false when the height fits, and also at the top of a page. An item taller than
        // the body is then drawn overrunning instead of pushing blank pages forever. True tells
        // the caller a new page began.
        if (m_y + height <= m_body.bottom() || m_y == m_body.top())
            return false;
        newPage();
        return true;
    }
    double remaining() const { return m_body.bottom() - m_y; }

    // Left-aligned text wrapped to the width; returns nothing, moves down.
    void paragraph(const QString &text, const QFont &f, const QColor &colour = kInk,
                   double indent = 0)
    {
        // The 1e6 height leaves the wrap unbounded, so the measured height is the text's full
        // height. Metrics without the device agree with the writer's because font() sets pixel
        // sizes.
        const QRectF box(m_body.left() + indent, 0, m_body.width() - indent, 1e6);
        const QRectF needed
            = QFontMetricsF(f).boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        ensure(needed.height());
        if (m_painter) {
            m_painter->setFont(f);
            m_painter->setPen(colour);
            // The drawn box is 2 units taller than the measured height so the last line is not
            // cut, yet y moves by the measured height only.
            m_painter->drawText(QRectF(box.left(), m_y, box.width(), needed.height() + 2),
                                Qt::TextWordWrap | Qt::AlignLeft, text);
        }
        m_y += needed.height();
    }

    // Label and value pairs in two columns.
    void keyValues(const QList<std::pair<QString, QString>> &pairs, int columns)
    {
        // Rows are 1.35 line heights tall. Each column gives 38% of its width to the bold label
        // and elides the value into the rest, less a 4-point gap.
        const QFont label = font(8, true);
        const QFont value = font(8);
        const double rowHeight = QFontMetricsF(value).height() * 1.35;
        const double columnWidth = m_body.width() / columns;
        const double labelWidth = columnWidth * 0.38;
        // Pairs fill rows left to right: with 2 columns, pairs 0 and 1 share the first row and 2
        // and 3 the next. An odd count leaves the last row's right half empty. Empty values still
        // take their cell.
        for (qsizetype i = 0; i < pairs.size(); i += columns) {
            ensure(rowHeight);
            for (int c = 0; c < columns && i + c < pairs.size(); ++c) {
                // In the counting run nothing is drawn, but ensure() and the row step still run,
                // so page breaks match the drawing run.
                if (!m_painter)
                    continue;
                const double x = m_body.left() + c * columnWidth;
                m_painter->setFont(label);
                m_painter->setPen(kMuted);
                m_painter->drawText(QRectF(x, m_y, labelWidth, rowHeight),
                                    Qt::AlignLeft | Qt::AlignVCenter, pairs[i + c].first);
                m_painter->setFont(value);
                m_painter->setPen(kInk);
                const QString text = QFontMetricsF(value).elidedText(
                    pairs[i + c].second, Qt::ElideRight, columnWidth - labelWidth - 4 * kPt);
                m_painter->drawText(
                    QRectF(x + labelWidth, m_y, columnWidth - labelWidth, rowHeight),
                    Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            m_y += rowHeight;
        }
    }

    // A table whose head repeats on every page it runs over. `colours` gives a row's text
    // colour per column (invalid: the ink).
    void table(const QList<Column> &columns, const QList<QStringList> &rows,
               const std::function<QColor(qsizetype row, int column)> &colours = {},
               const std::function<bool(qsizetype row)> &boldRow = {})
    {
        const QFont head = font(7, true);
        const QFont body = font(7);
        const QFont bodyBold = font(7, true);
        // A row is one line of the body font plus 3 points. Cells are inset by 2.5 points on each
        // side.
        const double rowHeight = QFontMetricsF(body).height() + 3 * kPt;
        const double pad = 2.5 * kPt;
        const auto drawHead = [&] {
            if (m_painter) {
                m_painter->fillRect(QRectF(m_body.left(), m_y, m_body.width(), rowHeight),
                                    kHeadFill);
                m_painter->setFont(head);
                m_painter->setPen(kInk);
                double x = m_body.left();
                for (const Column &column : columns) {
                    m_painter->drawText(QRectF(x + pad, m_y, column.width - 2 * pad, rowHeight),
                                        column.align | Qt::AlignVCenter, column.title);
                    x += column.width;
                }
            }
            m_y += rowHeight;
        };
        // At least the head and about two rows must fit, so a head is never left alone at the foot
        // of a page.
        ensure(rowHeight * 3);
        drawHead();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // Without a boldRow function every row uses the plain body font.
            const QFont &rowFont = boldRow && boldRow(r) ? bodyBold : body;
            // The last column (why a channel failed) wraps rather than losing its end.
            const int last = static_cast<int>(columns.size()) - 1;
            double height = rowHeight;
            if (last >= 0) {
                const QRectF needed = QFontMetricsF(rowFont).boundingRect(
                    QRectF(0, 0, columns[last].width - 2 * pad, 1e6), Qt::TextWordWrap,
                    rows[r].value(last));
                // A row grows to fit its wrapped last cell. Three wrapped lines give three lines'
                // height plus the 3-point padding.
                height = std::max(rowHeight, needed.height() + 3 * kPt);
            }
            // A row that moved to a new page gets the head drawn again above it.
            if (ensure(height))
                drawHead();
            if (m_painter) {
                // Odd rows are striped, counting from 0.
                if (r % 2 == 1)
                    m_painter->fillRect(QRectF(m_body.left(), m_y, m_body.width(), height),
                                        kStripe);
                m_painter->setFont(rowFont);
                double x = m_body.left();
                for (int c = 0; c < columns.size(); ++c) {
                    // Without a colours function, or when it returns an invalid colour, the cell
                    // uses the ink.
                    const QColor colour = colours ? colours(r, c) : QColor();
                    m_painter->setPen(colour.isValid() ? colour : kInk);
                    const QRectF cell(x + pad, m_y, columns[c].width - 2 * pad, height);
                    // Only the last column wraps. Every other cell is elided with "…" to its
                    // width, so its row keeps its single-line height.
                    if (c == last) {
                        m_painter->drawText(cell,
                                            columns[c].align | Qt::AlignVCenter | Qt::TextWordWrap,
                                            rows[r].value(c));
                    } else {
                        const QString text = QFontMetricsF(rowFont).elidedText(
                            rows[r].value(c), Qt::ElideRight, columns[c].width - 2 * pad);
                        m_painter->drawText(cell, columns[c].align | Qt::AlignVCenter, text);
                    }
                    x += columns[c].width;
                }
            }
            m_y += height;
        }
        // A closing rule under the last row, drawn only in the drawing run.
        if (m_painter) {
            m_painter->setPen(QPen(kRule, 0.5 * kPt));
            m_painter->drawLine(QPointF(m_body.left(), m_y), QPointF(m_body.right(), m_y));
        }
    }

    // Widths from the texts; the last column takes what is left.
    static void fitColumns(QList<Column> &columns, const QList<QStringList> &rows, double total)
    {
        // Each column first gets its widest text, head or any row, plus 6 points for the padding
        // on both sides. Rows shorter than the column list count as empty there.
        const QFontMetricsF head(font(7, true));
        const QFontMetricsF body(font(7));
        double used = 0;
        for (int c = 0; c < columns.size(); ++c) {
            double widest = head.horizontalAdvance(columns[c].title);
            for (const QStringList &row : rows)
                widest = std::max(widest, body.horizontalAdvance(row.value(c)));
            columns[c].width = widest + 6 * kPt;
            if (c + 1 < columns.size())
                used += columns[c].width;
        }
        // The last column's own measure is replaced by whatever width is left, but never less than
        // 30 points.
        if (!columns.isEmpty())
            columns.last().width = std::max(30 * kPt, total - used);
        // Too wide all the same: every column shrinks alike, texts are cut.
        double sum = 0;
        for (const Column &column : columns)
            sum += column.width;
        // When the widths still exceed the total, all columns scale by total/sum: a sum of 1250
        // against 1000 makes each width 0.8 of what it was.
        if (sum > total) {
            for (Column &column : columns)
                column.width *= total / sum;
        }
    }

    void heading(const QString &text, double points)
    {
        const QFont f = font(points, true);
        // The heading box is 1.4 line heights tall. Below it come a rule and a 4-point gap.
        const double height = QFontMetricsF(f).height() * 1.4;
        // The extra 60 points keep a heading from ending a page with nothing under it.
        ensure(height + 60 * kPt);
        if (m_painter) {
            m_painter->setFont(f);
            m_painter->setPen(kInk);
            m_painter->drawText(QRectF(m_body.left(), m_y, m_body.width(), height),
                                Qt::AlignLeft | Qt::AlignVCenter, text);
            m_painter->setPen(QPen(kRule, 0.75 * kPt));
            m_painter->drawLine(QPointF(m_body.left(), m_y + height),
                                QPointF(m_body.right(), m_y + height));
        }
        m_y += height + 4 * kPt;
    }

    // Draws the last page's footer; no new page follows.
    void finish() { finishPage(); }

private:
    // The footer: a rule 3 points above it, the creator on the left and "page n of m" on the
    // right. Nothing is drawn while counting, when the page total is still 0.
    void finishPage()
    {
        if (!m_painter)
            return;
        const QFont f = font(7);
        const double top = m_body.bottom() + 10 * kPt;
        const QRectF line(m_body.left(), top, m_body.width(), QFontMetricsF(f).height());
        m_painter->setPen(QPen(kRule, 0.5 * kPt));
        m_painter->drawLine(QPointF(m_body.left(), top - 3 * kPt),
                            QPointF(m_body.right(), top - 3 * kPt));
        m_painter->setFont(f);
        m_painter->setPen(kMuted);
        m_painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_options.creator);
        m_painter->drawText(
            line, Qt::AlignRight | Qt::AlignVCenter,
            //: The report's page footer.
            QCoreApplication::translate("ReportPdf", "page %1 of %2").arg(m_page).arg(m_pageCount));
    }

    QPdfWriter &m_writer;
    QPainter *m_painter;
    // A reference: the Options passed in must outlive the Layout, as they do inside writeReport.
    const Options &m_options;
    int m_pageCount;
    QRectF m_body;
    double m_y = 0;
    int m_page = 1;
};

// Number and location are trimmed. With no location the heading is just "Logger 3", with no
// trailing colon.
QString loggerHeading(const LoggerReport::Logger &logger)
{
    const QString location = logger.contents.value(LoggerFile::LocationKey).trimmed();
    const QString number = logger.contents.value(LoggerFile::LoggerNumberKey).trimmed();
    return location.isEmpty()
        ? QCoreApplication::translate("ReportPdf", "Logger %1").arg(number)
        : QCoreApplication::translate("ReportPdf", "Logger %1: %2").arg(number, location);
}

// The verdict over every logger, with its counts, and the loggers that failed.
void overallVerdict(Layout &layout, const LoggerReport::Report &report)
{
    // Channel counts are summed over all loggers. Each logger with any failed channel is listed by
    // its heading.
    int passed = 0, failed = 0, notJudged = 0;
    QStringList failedLoggers;
    for (const LoggerReport::Logger &logger : report.loggers) {
        passed += logger.passed;
        failed += logger.failed;
        notJudged += logger.notJudged;
        if (logger.failed > 0)
            failedLoggers << loggerHeading(logger);
    }
    layout.skip(16);
    // PASS needs no failure and at least one pass. With no failures and no passes, as when nothing
    // could be judged or there are no loggers, the verdict is NOT JUDGED.
    const bool pass = failed == 0 && passed > 0;
    layout.paragraph(pass
                         //: The report's overall verdict on its first page.
                         ? QCoreApplication::translate("ReportPdf", "Overall verdict: PASS")
                         //: The report's overall verdict on its first page.
                         : failed > 0
                         ? QCoreApplication::translate("ReportPdf", "Overall verdict: FAIL")
                         //: No channel could be judged: no overall pass.
                         : QCoreApplication::translate("ReportPdf", "Overall verdict: NOT JUDGED"),
                     font(16, true), pass ? kPass : failed > 0 ? kFail : kNotJudged);
    layout.skip(4);
    //: The counts under the overall verdict.
    layout.paragraph(QCoreApplication::translate(
                         "ReportPdf", "%1 channels passed, %2 failed, %3 not judged, in %4 loggers")
                         .arg(passed)
                         .arg(failed)
                         .arg(notJudged)
                         .arg(report.loggers.size()),
                     font(10));
    if (!failedLoggers.isEmpty()) {
        layout.skip(4);
        layout.paragraph(QCoreApplication::translate("ReportPdf", "Loggers that failed"),
                         font(9, true));
        // Failed loggers are listed in red, indented 8 points.
        for (const QString &name : std::as_const(failedLoggers))
            layout.paragraph(name, font(9), kFail, 8 * kPt);
    }
}

void titlePage(Layout &layout, const LoggerReport::Report &report)
{
    const LoggerReport::TitleFields &fields = report.fields;
    // The title page has no newPage(), so it is always page 1.
    layout.skip(60);
    layout.paragraph(fields.title.isEmpty()
                         ? QCoreApplication::translate("ReportPdf", "Measurement report")
                         : fields.title,
                     font(22, true));
    layout.skip(20);
    QList<std::pair<QString, QString>> pairs;
    // Blank values are left out and kept values are trimmed. Only the date and the logger count
    // are always shown.
    const auto add = [&](const QString &label, const QString &value) {
        if (!value.trimmed().isEmpty())
            pairs.append({label, value.trimmed()});
    };
    add(QCoreApplication::translate("ReportPdf", "Company"), fields.company);
    add(QCoreApplication::translate("ReportPdf", "Technician"), fields.technician);
    add(QCoreApplication::translate("ReportPdf", "Site"), fields.site);
    // An empty date field shows today's date in the locale's short form; otherwise localeDate
    // rewrites it.
    add(QCoreApplication::translate("ReportPdf", "Date"),
        fields.date.trimmed().isEmpty() ? QLocale().toString(QDate::currentDate(),
                                                             QLocale::ShortFormat)
                                        : localeDate(fields.date));
    add(QCoreApplication::translate("ReportPdf", "Loggers"),
        QString::number(report.loggers.size()));
    layout.keyValues(pairs, 1);
    overallVerdict(layout, report);
    if (!fields.notes.trimmed().isEmpty()) {
        layout.skip(14);
        layout.paragraph(QCoreApplication::translate("ReportPdf", "Notes"), font(9, true));
        layout.skip(3);
        layout.paragraph(fields.notes.trimmed(), font(9));
    }
    layout.skip(18);
    layout.paragraph(QCoreApplication::translate("ReportPdf", "Limits"), font(9, true));
    layout.skip(3);
    QStringList limits = LoggerReport::describeLimits(report.limits);
    // With no limits the section still appears, saying why nothing is judged.
    if (limits.isEmpty())
        limits << QCoreApplication::translate("ReportPdf", "No limits set: no channel is judged.");
    for (const QString &line : std::as_const(limits))
        layout.paragraph(line, font(9), kInk, 8 * kPt);
    layout.skip(6);
    layout.paragraph(
        QCoreApplication::translate("ReportPdf",
                                    "Levels are compared in each logger's units (dBmV = dB\u00B5V "
                                    "\u2212 60, dBm = dB\u00B5V \u2212 108.75 on 75 \u03A9). A "
                                    "value beyond the meter's range (\u201C<\u201D, \u201C>\u201D) "
                                    "is judged by its bound; a field the logger does not measure "
                                    "leaves its channel not judged."),
        font(8), kMuted);
}

// What changed since the site was measured before, from the catalogue.
void changesSection(Layout &layout, const LoggerReport::Logger &logger)
{
    layout.skip(10);
    layout.heading(QCoreApplication::translate("ReportPdf",
                                               "Change since the previous visit of this site"),
                   11);
    // Without a previous visit or without changes, the section is a single line of text and no
    // table.
    if (logger.previousVisit.isEmpty()) {
        layout.paragraph(
            QCoreApplication::translate("ReportPdf", "No earlier visit of this site is known."), font(9));
        return;
    }
    //: %1 is the earlier visit: its date and time.
    layout.paragraph(QCoreApplication::translate("ReportPdf", "Compared with %1.")
                         .arg(logger.previousVisit),
                     font(9));
    if (logger.changes.isEmpty()) {
        layout.paragraph(QCoreApplication::translate("ReportPdf", "Nothing changed."), font(9));
        return;
    }
    QList<Column> columns = {
        {QCoreApplication::translate("ReportPdf", "Channel"), 0, Qt::AlignLeft},
        //: Column title: which measured field of the channel changed.
        {QCoreApplication::translate("ReportPdf", "Field"), 0, Qt::AlignLeft},
        {QCoreApplication::translate("ReportPdf", "Before"), 0, Qt::AlignRight},
        {QCoreApplication::translate("ReportPdf", "Now"), 0, Qt::AlignRight},
        {QCoreApplication::translate("ReportPdf", "Change"), 0, Qt::AlignRight}};
    // Each row of logger.changes is taken as one table row, its cells in the order of these five
    // columns.
    Layout::fitColumns(columns, logger.changes, layout.width());
    layout.table(columns, logger.changes);
}

void loggerSection(Layout &layout, const LoggerReport::Logger &logger,
                   const LoggerReport::Limits &limits)
{
    // Every logger starts a new page after the title page or the previous logger.
    layout.newPage();
    layout.heading(loggerHeading(logger), 14);
    const LoggerFile::LoggerContents &c = logger.contents;
    const auto value = [&](LoggerFile::Key key) {
        return c.value(key).trimmed();
    };
    const QString plan = value(LoggerFile::ChannelPlanKey);
    const QString channels = value(LoggerFile::ChannelNumberKey);
    // Eight pairs in two columns give four rows.
    layout.keyValues(
        {{QCoreApplication::translate("ReportPdf", "Device"), logger.device},
         {QCoreApplication::translate("ReportPdf", "Logger number"),
          value(LoggerFile::LoggerNumberKey)},
         {QCoreApplication::translate("ReportPdf", "Location"), value(LoggerFile::LocationKey)},
         {QCoreApplication::translate("ReportPdf", "Date and time"),
          (localeDate(value(LoggerFile::DateKey)) + QLatin1Char(' ') + value(LoggerFile::TimeKey))
              .trimmed()},
         {QCoreApplication::translate("ReportPdf", "Units"),
          LoggerReport::shownUnits(value(LoggerFile::UnitsKey))},
         {QCoreApplication::translate("ReportPdf", "Channel plan"),
          channels.isEmpty()
              ? plan
              : QCoreApplication::translate("ReportPdf", "%1 (%2 channels)").arg(plan, channels)},
         {QCoreApplication::translate("ReportPdf", "Audio carrier"),
          (value(LoggerFile::AudioCarrierKey) + QLatin1Char(' ')
           + value(LoggerFile::AudioFrequencyKey)
           + (value(LoggerFile::AudioFrequencyKey).isEmpty() ? QString() : QStringLiteral(" MHz")))
              .trimmed()},
         //: The level threshold set in the meter for the logger, which is no limit of the report.
         {QCoreApplication::translate("ReportPdf", "Meter threshold"),
          value(LoggerFile::ThresholdKey)}},
        2);
    layout.skip(8);

    // The viewer's picture, drawn by its own code into the page.
    const double chartHeight = std::min(270 * kPt, std::max(180 * kPt, layout.remaining() * 0.45));
    layout.ensure(chartHeight);
    // The chart is drawn only in the drawing run, but the skip below runs in both, so page breaks
    // agree.
    if (layout.drawing()) {
        const QRect area(static_cast<int>(layout.left()), static_cast<int>(layout.y()),
                         static_cast<int>(layout.width()), static_cast<int>(chartHeight));
        LevelsData levels = levelsOf(logger.contents, logger.family());
        levels.limits = limitLines(limits, logger);
        paintLevels(layout.painter(), area, font(7.5), levels);
    }
    // skip() takes points, hence the division by kPt. The 10 adds a gap of 10 points under the
    // chart.
    layout.skip(chartHeight / kPt + 10);

    // The grid's columns that hold anything, then the verdict and why.
    const LoggerFile::ViewerFamily &family = logger.family();
    QList<int> shown;
    for (int column = 0; column < family.columnCount(); ++column) {
        // Column 0 is always kept; any other grid column only when some channel has text in it.
        const bool used = column == 0
            || std::any_of(logger.channels.begin(), logger.channels.end(),
                           [&](const LoggerReport::Channel &ch) {
                               return !ch.cells.value(column).isEmpty();
                           });
        if (used)
            shown << column;
    }
    QList<Column> columns;
    for (int column : std::as_const(shown))
        columns.append({LoggerFile::shownText(family.titles.at(column)), 0,
                        column == 0 ? Qt::AlignLeft : Qt::Alignment(Qt::AlignRight)});
    columns.append({QCoreApplication::translate("ReportPdf", "Verdict"), 0, Qt::AlignLeft});
    //: Column title of the report: why a channel got its verdict.
    columns.append({QCoreApplication::translate("ReportPdf", "Why"), 0, Qt::AlignLeft});
    QList<QStringList> rows;
    for (const LoggerReport::Channel &channel : logger.channels) {
        QStringList row;
        for (int column : std::as_const(shown))
            row << channel.cells.value(column);
        row << LoggerReport::verdictText(channel.judgement.verdict) << channel.judgement.reason;
        rows << row;
    }
    Layout::fitColumns(columns, rows, layout.width());
    // The verdict column follows the shown grid columns. The one after it, "Why", is drawn muted.
    const int verdictColumn = static_cast<int>(shown.size());
    layout.table(columns, rows, [&](qsizetype row, int column) {
        // Table rows follow logger.channels one for one, so the row index reads that channel's
        // verdict.
        if (column == verdictColumn)
            return verdictColour(logger.channels[row].judgement.verdict);
        return column == verdictColumn + 1 ? kMuted : QColor();
    });
    // The changes table follows only for loggers with withChanges set.
    if (logger.withChanges)
        changesSection(layout, logger);
}

void summary(Layout &layout, const LoggerReport::Report &report)
{
    // The summary always starts a page of its own, after the last logger.
    layout.newPage();
    layout.heading(QCoreApplication::translate("ReportPdf", "Summary"), 14);
    QList<Column> columns
        = {{QCoreApplication::translate("ReportPdf", "Logger"), 0, Qt::AlignRight},
           {QCoreApplication::translate("ReportPdf", "Location"), 0, Qt::AlignLeft},
           {QCoreApplication::translate("ReportPdf", "Date"), 0, Qt::AlignLeft},
           {QCoreApplication::translate("ReportPdf", "Measured"), 0, Qt::AlignRight},
           {QCoreApplication::translate("ReportPdf", "Passed"), 0, Qt::AlignRight},
           {QCoreApplication::translate("ReportPdf", "Failed"), 0, Qt::AlignRight},
           //: Column title: channels no limit could be applied to.
           {QCoreApplication::translate("ReportPdf", "Not judged"), 0, Qt::AlignRight},
           //: Column title: the smallest distance of a measurement from its limit.
           {QCoreApplication::translate("ReportPdf", "Worst margin"), 0, Qt::AlignLeft}};
    QList<QStringList> rows;
    int measured = 0, passed = 0, failed = 0, notJudged = 0;
    std::optional<double> worst;
    bool worstIsBound = false;
    QString worstWhere;
    // One row per logger. Its worst margin is followed by the channel it came from, when the
    // channel is known.
    for (const LoggerReport::Logger &logger : report.loggers) {
        const QString where = logger.worstChannel.isEmpty()
            ? QString()
            : QStringLiteral(" (%1)").arg(logger.worstChannel);
        rows << QStringList {logger.contents.value(LoggerFile::LoggerNumberKey).trimmed(),
                             logger.contents.value(LoggerFile::LocationKey).trimmed(),
                             localeDate(logger.contents.value(LoggerFile::DateKey)),
                             QString::number(logger.measured()),
                             QString::number(logger.passed),
                             QString::number(logger.failed),
                             QString::number(logger.notJudged),
                             marginText(logger.worstMargin, logger.worstMarginIsBound) + where};
        measured += logger.measured();
        passed += logger.passed;
        failed += logger.failed;
        notJudged += logger.notJudged;
        // The smallest margin over all loggers wins. With the strict comparison, the first of
        // equal margins is kept.
        if (logger.worstMargin && (!worst || *logger.worstMargin < *worst)) {
            worst = logger.worstMargin;
            worstIsBound = logger.worstMarginIsBound;
            //: After the worst margin of the summary's total row: %1 logger number, %2 channel.
            worstWhere = QCoreApplication::translate("ReportPdf", " (logger %1, %2)")
                             .arg(logger.contents.value(LoggerFile::LoggerNumberKey).trimmed(),
                                  logger.worstChannel);
        }
    }
    //: The summary's total row, over all loggers.
    rows << QStringList {QCoreApplication::translate("ReportPdf", "All"),
                         QString(),
                         QString(),
                         QString::number(measured),
                         QString::number(passed),
                         QString::number(failed),
                         QString::number(notJudged),
                         marginText(worst, worstIsBound) + (worst ? worstWhere : QString())};
    Layout::fitColumns(columns, rows, layout.width());
    // The total row is the last one. It alone is bold, and it is never coloured.
    const qsizetype total = rows.size() - 1;
    layout.table(
        columns, rows,
        [&](qsizetype row, int column) {
            // Column 5 is "Failed": a logger's count turns red when any channel failed.
            if (row < total && column == 5 && report.loggers[row].failed > 0)
                return kFail;
            return QColor();
        },
        [&](qsizetype row) { return row == total; });
}

// Both runs call the same sequence, so the page count found while counting is the one the drawing
// run reaches.
void render(Layout &layout, const LoggerReport::Report &report)
{
    titlePage(layout, report);
    for (const LoggerReport::Logger &logger : report.loggers)
        loggerSection(layout, logger, report.limits);
    summary(layout, report);
    layout.finish();
}

} // namespace

// Letter where the system locale measures in US imperial units, A4 everywhere else.
QPageSize::PageSizeId localePageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

QString programLine()
{
    // The version macro is joined to the literal at compile time.
    return QStringLiteral("kaviro-remote " KAVIRO_VERSION);
}

// Returns true when the report was written. On any failure it returns false and, when `error` is
// given, sets a message naming the path.
bool writeReport(const LoggerReport::Report &report, const QString &path, const Options &options,
                 QString *error)
{
    const auto failed = [&] {
        if (error)
            *error = QCoreApplication::translate("ReportPdf", "The report %1 could not be written")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    };
    // QSaveFile writes to a temporary file and replaces `path` only on commit(). A failure at any
    // step leaves an existing file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    // Margins are 18 mm on the left, top and right, and 14 mm at the bottom. The footer then sits
    // inside the body's 24-point reserve.
    writer.setPageLayout(QPageLayout(QPageSize(options.pageSize), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
    const QString title = report.fields.title.trimmed().isEmpty()
        ? QCoreApplication::translate("ReportPdf", "Measurement report")
        : report.fields.title.trimmed();
    writer.setTitle(title);
    writer.setCreator(options.creator);

    // First the pages are counted, then drawn.
    int pages = 0;
    {
        // The counting run has no painter: it never begins painting on the writer, and only its
        // page total is kept.
        Layout counting(writer, nullptr, options, 0);
        render(counting, report);
        pages = counting.pages();
    }
    QPainter painter;
    // Painting begins on the writer only after counting, so the PDF holds only the drawing run's
    // pages.
    if (!painter.begin(&writer))
        return failed();
    Layout layout(writer, &painter, options, pages);
    render(layout, report);
    // Both the painter's end and the commit must succeed, or the file is not replaced.
    if (!painter.end() || !file.commit())
        return failed();
    return true;
}

bool makeReport(const QStringList &logPaths, int modelCode, const LoggerReport::Limits &limits,
                const LoggerReport::TitleFields &fields, const QString &pdfPath,
                const Options &options, QString *error)
{
    LoggerReport::Report report;
    // When the report cannot be built, nothing is written and false is returned.
    if (!LoggerReport::buildReport(logPaths, modelCode, limits, report, error))
        return false;
    // The title fields are set after building, so they replace whatever buildReport put there.
    report.fields = fields;
    return writeReport(report, pdfPath, options, error);
}

} // namespace ReportPdf
