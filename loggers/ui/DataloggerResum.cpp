// The datalogger index window: the meter's 55 logger slots, received, viewed, printed.
#include "loggers/ui/DataloggerResum.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/MessageText.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/GridKeyboard.h"
#include "base/ui/GrowingWindow.h"
#include "base/ui/Look.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerIndex.h"
#include "loggers/LoggerPrintout.h"
#include "loggers/ui/Printing.h"
#include "loggers/ui/ReportDialog.h"
#include "loggers/ui/TamanyFont.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QCheckBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The text a slot shows when it holds no logger. A click on such a cell, or on an empty one,
// receives nothing.
const QString kEmptySlot = QStringLiteral("---");
// The print marks as stored in column 5. They stay untranslated: isMarked and TogglePrintMark
// compare against these, and only GraellaDrawCell shows them through shownMark, so a translation
// of Y or N never changes what is stored.
const QString kMarked = QStringLiteral("Y");
const QString kUnmarked = QStringLiteral("N");

// The grid's column titles, each with the widest text its column shows.
struct IndexColumn
{
    // Source text, passed through tr() where it is used, so the title follows the running
    // language.
    const char *title;
    // Measured in the regular font through shownMark, so the PRINT column is sized for the
    // translated mark.
    const char *widest;
};
// Entry i describes grid column i + 1, because column 0 holds the slot numbers. The fifth entry is
// column 5, the column GraellaDrawCell, GraellaClick and TogglePrintMark treat as the print mark.
const IndexColumn kIndexColumns[] = {
    //: Column title of the index: the time the logger was recorded.
    {QT_TRANSLATE_NOOP("TResumLogger", "TIME"), "00:00:00"},
    //: Column title of the index: the date the logger was recorded.
    {QT_TRANSLATE_NOOP("TResumLogger", "DATE"), "00/00/0000"},
    //: Column title of the index: the audio carrier, FM or AM.
    {QT_TRANSLATE_NOOP("TResumLogger", "AUDIO"), "FM"},
    //: Column title of the index: the logger's units, dBuV, dBmV or dBm.
    {QT_TRANSLATE_NOOP("TResumLogger", "UNITS"), "dBmV"},
    //: Column title of the index: the print mark, Y or N, of each logger.
    {QT_TRANSLATE_NOOP("TResumLogger", "PRINT"), "Y"},
};

// The row height is the larger of kMinRowHeight and the bold font's height plus 2. The grid shows
// kVisibleRows rows under its title row: with 17-pixel rows it is 25 × 17 = 425 pixels high, plus
// the frame.
constexpr int kSlotColumnWidth = 32;
constexpr int kMinRowHeight = 15;
constexpr int kVisibleRows = 24;
// Fills the title row and the slot column; kFixedLine is the line colour handed to CellGrid.
const QColor kFixedColour(192, 192, 192);
const QColor kFixedLine(128, 128, 128);

// The hourglass for as long as it lives, whatever way the handler ends.
class WaitCursor
{
public:
    // Copying is deleted so each override set here is restored exactly once, by the one object
    // that set it.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// ---- IndexGridModel -----------------------------------------------------------------------

int IndexGridModel::rowCount(const QModelIndex &parent) const
{
    // m_cells also holds row 0 (titles) and column 0 (slot numbers), which the view shows as
    // headers. So the model reports one row and one column fewer, and grid cell (column, row) is
    // model index (row - 1, column - 1).
    return parent.isValid() ? 0 : kRows - 1;
}

int IndexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns - 1;
}

QString IndexGridModel::cell(int column, int row) const
{
    // Out-of-range coordinates read as an empty string, which GraellaClick treats as nothing to
    // receive.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return {};
    return m_cells[row][column];
}

void IndexGridModel::setCell(int column, int row, const QString &text)
{
    // Writes outside the grid are ignored. Writing the text already stored emits no signal.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return;
    QString &stored = m_cells[row][column];
    if (stored == text)
        return;
    stored = text;
    // Row 0 is the horizontal header and column 0 the vertical one. The corner (0, 0) emits
    // nothing. setCell(5, 3, "Y") emits dataChanged for index(2, 4).
    if (row == 0 && column > 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0 && row > 0) {
        Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0) {
        const QModelIndex changed = index(row - 1, column - 1);
        Q_EMIT dataChanged(changed, changed);
    }
}

// ---- IndexGrid ----------------------------------------------------------------------------

IndexGrid::IndexGrid(QWidget *parent)
    : CellGrid({.numberColumn = true, .fixedLine = kFixedLine, .framedCurrentCell = true}, parent)
    , m_model(new IndexGridModel(this))
{
    setModel(m_model);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Model index (0, 0) is grid cell column 1, row 1: the first slot's TIME.
    setCurrentIndex(m_model->index(0, 0));

    // The press made the cell current; a double click is a click and one more.
    connect(this, &QAbstractItemView::clicked, this, &IndexGrid::cellClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &IndexGrid::cellClicked);
}

// Takes grid column numbers. Column 0 is the number column. Any other column below kColumns
// records the least width and restretches all columns; larger numbers are ignored.
void IndexGrid::setColumnWidth(int column, int width)
{
    if (column == 0) {
        setNumberColumnWidth(width);
    } else if (column < IndexGridModel::kColumns) {
        m_leastWidths[column] = width;
        stretchColumns();
    }
}

void IndexGrid::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first so the viewport already has its new width when the columns are
    // stretched.
    QTableView::resizeEvent(event);
    stretchColumns();
}

// Shares the viewport's width among the columns in proportion to their least widths, never going
// below their sum. With least widths 80, 100, 50, 60, 50 (sum 340) and a 680-pixel viewport, the
// columns get 160, 200, 100, 120, and the last gets 680 − 580 = 100.
void IndexGrid::stretchColumns()
{
    int least = 0;
    for (int column = 1; column < IndexGridModel::kColumns; ++column)
        least += m_leastWidths[column];
    // Nothing to share out before any least width has been set.
    if (least <= 0)
        return;
    const int room = std::max(least, viewport()->width());
    int given = 0;
    for (int column = 1; column < IndexGridModel::kColumns; ++column) {
        // The last column takes what rounding leaves.
        const int width = column == IndexGridModel::kColumns - 1
            ? room - given
            : m_leastWidths[column] * room / least;
        QTableView::setColumnWidth(column - 1, width);
        given += width;
    }
}

// ---- TResumLogger -------------------------------------------------------------------------

TResumLogger::TResumLogger(AppContext &context, QPrinter &printer, LoggerViewerOpener openViewer,
                           QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_openViewer(std::move(openViewer))
    , m_runJob([this](JobCode code, const QString &path, int loggerNumber) {
        // The transfer job runs with this dialog as its parent window.
        return TTransmit::RunJob(m_context, this, code, path, loggerNumber);
    })
{
    // The lambdas keep a pointer to the caller's printer, so that printer must outlive this
    // dialog.
    QPrinter *target = &printer;
    // The hooks LoggerDownload calls to format, title and print a logger. PrintLoggersClick also
    // calls ready before it starts a job.
    m_printing.format = [](const QString &logPath, const QString &printPath, int modelCode) {
        return LoggerPrintout::FormatLoggerPrintout(logPath, printPath, modelCode);
    };
    m_printing.setTitle = [target](const QString &title) {
        Printing::SetPrintTitle(*target, title);
    };
    m_printing.print = [this, target](const QString &printPath, int fontSize) {
        Printing::PrintKeepingEveryPdf(*target, m_context.interaction, printPath, fontSize);
    };
    m_printing.ready = [this, target] {
        return Printing::EnsurePrinter(*target, m_context.interaction);
    };
    // FormCreate builds and lays out the widgets once. FormShow fills the titles and resets the
    // counts on each non-spontaneous show.
    FormCreate();
}

void TResumLogger::FormCreate()
{
    setObjectName(QStringLiteral("ResumLogger"));
    setWindowTitle(tr("Datalogger Index"));
    Look::dressWindow(this, Look::kPanelColour);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // A hint that showIndex hides once an index has been read into the grid.
    Label2 = new QLabel(tr("Click Receive Index Button"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Look::boldFont());
    Label2->move(12, 8);
    Label2->adjustSize();

    Graella = new IndexGrid(this);
    Graella->setObjectName(QStringLiteral("Graella"));
    Graella->setFont(Look::programFont());
    // Every cell is drawn through GraellaDrawCell, in grid coordinates: column 0 is the slot and
    // row 0 the titles.
    Graella->setDrawCell([this](QPainter *painter, int column, int row, const QRect &rect) {
        GraellaDrawCell(painter, column, row, rect);
    });
    connect(Graella, &IndexGrid::cellClicked, this, &TResumLogger::GraellaClick);
    // Enter or Space on the current cell does what a click on it does.
    GridKeyboard::attach(Graella, {{}, [this](const QModelIndex &) {
                                       GraellaClick();
                                       return true;
                                   }});

    // Each column wide enough for its bold title and the longest text it shows.
    const QFontMetrics bold(Look::boldFont());
    const QFontMetrics regular(Look::programFont());
    // A bold font 16 pixels high gives 18-pixel rows; one 12 pixels high gives the minimum of 15.
    const int rowHeight = std::max(kMinRowHeight, bold.height() + 2);
    Graella->setRowHeight(rowHeight);
    Graella->setColumnWidth(0, kSlotColumnWidth);
    int gridWidth = kSlotColumnWidth;
    for (int column = 1; column < IndexGridModel::kColumns; ++column) {
        const IndexColumn &shown = kIndexColumns[column - 1];
        // The wider of the bold title and the column's widest regular text, plus 24 pixels of
        // padding.
        const int width
            = std::max(bold.horizontalAdvance(tr(shown.title)),
                       regular.horizontalAdvance(shownMark(QLatin1String(shown.widest))))
            + 24;
        Graella->setColumnWidth(column, width);
        gridWidth += width;
    }
    // frameWidth is one side, so it is doubled. The vertical scroll bar's width is added because
    // only the horizontal one is switched off.
    const int frame = 2 * Graella->frameWidth();
    gridWidth += Graella->verticalScrollBar()->sizeHint().width() + frame;
    // The + 1 is the title row above the visible slots.
    const int gridHeight = (kVisibleRows + 1) * rowHeight + frame;
    Graella->setGeometry(12, 26, gridWidth, gridHeight);

    // With autoDefault off, a focused button never becomes the dialog's default, so Enter on the
    // grid is not taken by a button.
    const auto button = [this](const QString &text, const char *name, QWidget *parent,
                               const QRect &geometry, void (TResumLogger::*handler)()) {
        auto *push = new QPushButton(text, parent);
        push->setObjectName(QLatin1String(name));
        push->setGeometry(geometry);
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, handler);
        return push;
    };
    // Buttons created inside the frame are placed relative to it.
    const auto bevel = [this](const QRect &geometry) {
        auto *frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(geometry);
        return frame;
    };

    // The commands in a column right of the grid.
    const int x = Graella->geometry().right() + 14;
    const int width = 116;
    ReceiveIndex = button(tr("Receive &Index"), "ReceiveIndex", this, QRect(x, 26, width, 30),
                          &TResumLogger::ReceiveIndexClick);

    // 74 pixels high: the button spans 8 to 36 and the check box 44 to 66.
    QFrame *all = bevel(QRect(x, 76, width, 74));
    ReceiveAll = button(tr("Receive &All"), "ReceiveAll", all, QRect(8, 8, width - 16, 28),
                        &TResumLogger::ReceiveAllClick);
    TipusFitxer = new QCheckBox(tr("&Single File"), all);
    TipusFitxer->setObjectName(QStringLiteral("TipusFitxer"));
    TipusFitxer->setGeometry(10, 44, width - 18, 22);

    // 112 pixels high, for three 28-pixel buttons at 8, 42 and 76.
    QFrame *print = bevel(QRect(x, 170, width, 112));
    PrintLoggers = button(tr("&Print Loggers"), "PrintLoggers", print, QRect(8, 8, width - 16, 28),
                          &TResumLogger::PrintLoggersClick);
    PrintSetup = button(tr("Print Se&tup"), "PrintSetup", print, QRect(8, 42, width - 16, 28),
                        &TResumLogger::PrintSetupClick);
    FontSizeCall = button(tr("&Font Size"), "FontSizeCall", print, QRect(8, 76, width - 16, 28),
                          &TResumLogger::FontSizeCallClick);
    Report = button(tr("&Report"), "Report", this, QRect(x, 302, width, 30),
                    &TResumLogger::ReportClick);

    ReceiveIndex->setToolTip(tr("Read which logger slots of the meter hold a run"));
    ReceiveAll->setToolTip(tr("Receive every logger of the meter into files"));
    TipusFitxer->setToolTip(tr("Receive All writes one file you name"));
    //: "Y" is the print mark the grid shows.
    PrintLoggers->setToolTip(tr("Receive and print the loggers marked Y"));
    PrintSetup->setToolTip(tr("Choose the printer, or printing to a PDF file"));
    FontSizeCall->setToolTip(tr("The size of the printed text"));
    Report->setToolTip(tr("Make one PDF report of the marked loggers or of .log files"));

    // A longer translation widens the commands; the column then takes the widest one's width.
    fitTexts(this);
    // Every command is brought to the widest one's right edge. Each frame's inner widgets keep an
    // 8-pixel right margin: if right − x is 140, a button at x 8 becomes 124 wide and the check
    // box at x 10 becomes 122.
    int right = x + width;
    const QList<QWidget *> column = {ReceiveIndex, all, print, Report};
    for (QWidget *command : column)
        right = std::max(right, command->x() + command->width());
    for (QWidget *command : column) {
        command->resize(right - x, command->height());
        for (auto *inner : command->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            inner->resize(right - x - inner->x() - 8, inner->height());
    }

    // The status line under the grid and the buttons.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel spans from the grid's left edge to the commands' right edge, 10 pixels under the
    // grid.
    panel->setGeometry(12, Graella->geometry().bottom() + 10, right - 12, 26);
    Missatge = new QLabel(panel);
    Missatge->setObjectName(QStringLiteral("Missatge"));
    Missatge->setAlignment(Qt::AlignCenter);
    Missatge->setTextFormat(Qt::AutoText);
    // Text given to showNotice may hold a link to a folder. Clicking it goes to openFolder.
    connect(Missatge, &QLabel::linkActivated, this,
            [this](const QString &link) { openFolder(link); });
    Missatge->setGeometry(2, 2, panel->width() - 4, panel->height() - 4);

    // Leaves a 12-pixel margin right of the commands and under the status line.
    resize(right + 12, panel->geometry().bottom() + 12);

    // The grid takes the room the window grows by: the status line stays under it, the
    // commands (and whatever else stands right of the grid) keep to the right edge.
    auto *growing = new GrowingWindow(this);
    const int gridRight = Graella->geometry().right();
    // The frames and the buttons placed directly in the dialog are direct children. The buttons
    // inside the frames are not, so they move with their frames.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->x() > gridRight)
            growing->follow(child, {1, 0, 0, 0});
    growing->follow(Graella, {0, 0, 1, 1});
    growing->follow(panel, {0, 1, 1, 0});
    growing->follow(Missatge, {0, 0, 1, 0});
}

void TResumLogger::openFolder(const QString &link)
{
    // Without a file manager nothing opens: the folder is named instead.
    if (!m_openUrl(QUrl(link)))
        m_context.interaction.showMessage(
            windowTitle(),
            tr("No file manager opened the folder. It is:\n%1")
                .arg(QDir::toNativeSeparators(QUrl(link).toLocalFile())),
            Interaction::Icon::Information);
}

void TResumLogger::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as restoring a minimized window, leave the index and the
    // counts as they are. Only a show made by the program resets them.
    if (!event->spontaneous())
        FormShow();
}

void TResumLogger::FormShow()
{
    // Slot n is written in row n + 1, the mapping selectedSlot and isMarked undo.
    Graella->setColumnWidth(0, kSlotColumnWidth);
    for (int column = 1; column < IndexGridModel::kColumns; ++column)
        Graella->setCell(column, 0, tr(kIndexColumns[column - 1].title));
    for (int slot = 0; slot < LoggerDecoding::kLoggerSlots; ++slot)
        Graella->setCell(0, slot + 1, QString::number(slot));
    // Until an index arrives, only the index, printer setup, font size and report commands work.
    SetButtonState(IndexButtons::IndexOnly);
    showStatus(readyStatus());
    m_loggerCount = 0;
    m_markedCount = 0;
}

QString TResumLogger::readyStatus()
{
    return LoggerDownload::readyStatus();
}

QString TResumLogger::shownMark(const QString &mark)
{
    // Any other text, such as the empty-slot dashes or a column's widest sample, comes back
    // unchanged.
    if (mark == kMarked) {
        //: The print mark of a logger in the index: Y, marked for printing.
        return tr("Y");
    }
    if (mark == kUnmarked) {
        //: The print mark of a logger in the index: N, not marked for printing.
        return tr("N");
    }
    return mark;
}

void TResumLogger::showStatus(const QString &text)
{
    Missatge->setText(text);
    // Shown before the meter is asked, not after.
    Missatge->repaint();
    pumpIfSet(m_context.pump);
}

void TResumLogger::SetButtonState(IndexButtons state)
{
    // Off disables every command. IndexOnly enables the basic ones and Report. All also enables
    // receiving everything, printing and the single-file box.
    const bool all = state == IndexButtons::All;
    const bool basic = state != IndexButtons::Off;
    ReceiveIndex->setEnabled(basic);
    PrintSetup->setEnabled(basic);
    FontSizeCall->setEnabled(basic);
    ReceiveAll->setEnabled(all);
    PrintLoggers->setEnabled(all);
    TipusFitxer->setEnabled(all);
    // A report of files needs no meter; only a running job holds it back.
    Report->setEnabled(state != IndexButtons::Off);
}

// ---- the grid -----------------------------------------------------------------------------

void TResumLogger::GraellaDrawCell(QPainter *painter, int column, int row, const QRect &rect) const
{
    // The title row and the slot column are bold on grey; data cells are regular on white.
    const bool fixed = column == 0 || row == 0;
    painter->save();
    painter->setFont(fixed ? Look::boldFont() : Look::programFont());
    painter->fillRect(rect, fixed ? kFixedColour : QColor(Qt::white));
    painter->setPen(Qt::black);
    // Only print marks below the title row are translated for display.
    const QString text = column == 5 && row > 0 ? shownMark(Graella->cell(column, row))
                                                : Graella->cell(column, row);
    const QFontMetrics metrics(painter->font());
    // Left and right as the outer edges of the cell, centred the way integer division does.
    const int x = (rect.left() + rect.left() + rect.width() - metrics.horizontalAdvance(text)) / 2;
    painter->drawText(x, rect.top() + 1 + metrics.ascent(), text);
    painter->restore();
}

void TResumLogger::GraellaClick()
{
    const int column = Graella->selectedColumn();
    const int row = Graella->selectedRow();
    // Any click in the PRINT column toggles the mark; TogglePrintMark ignores the title row.
    if (column == 5) {
        TogglePrintMark(row);
        return;
    }
    const QString text = Graella->cell(column, row);
    if (text == kEmptySlot || text.isEmpty())
        return;
    MeterQueries queries(m_context.port, m_context.settings);
    // The selected logger is received only when the meter's model checks out.
    if (queries.CheckSelectedModel(m_context.messages))
        RunLoggerJob(LoggerDownloadMode::ReceiveSelected);
}

int TResumLogger::ReadIndexFile(const QString &path)
{
    // An unreadable file returns 0 and leaves the grid and the counts as they were.
    const std::optional<QByteArrayList> lines = LoggerIndex::readSlotLines(path);
    if (!lines)
        return 0;
    // The counts restart so that reading an index again does not add to the old totals.
    m_loggerCount = 0;
    m_markedCount = 0;
    int row = 1;
    for (const QByteArray &line : *lines)
        FillIndexRow(line, row++);
    // 1 when at least one line was read, else 0. showIndex hides the hint on 1.
    return lines->isEmpty() ? 0 : 1;
}

void TResumLogger::FillIndexRow(const QByteArray &line, int row)
{
    const QStringList columns = LoggerDecoding::indexColumns(line);
    // A line that does not split into four columns leaves its row, and the row's present flag,
    // unchanged.
    if (columns.size() != 4)
        return;
    // Only whether headerField returns nonzero matters; the field's bytes are not used.
    QByteArray unused;
    const bool present
        = LoggerDecoding::headerField(line, LoggerDecoding::HeaderPresent, unused, 0) != 0;
    for (int column = 1; column <= 4; ++column)
        Graella->setCell(column, row, columns.at(column - 1));
    // The guard keeps a file with more lines than slots from writing past the flags.
    if (row >= 1 && row <= LoggerDecoding::kLoggerSlots)
        m_present[row] = present;
    // A present logger starts marked and counts toward both totals; an empty slot shows N.
    if (present) {
        ++m_loggerCount;
        ++m_markedCount;
        Graella->setCell(5, row, kMarked);
    } else {
        Graella->setCell(5, row, kUnmarked);
    }
}

void TResumLogger::TogglePrintMark(int row)
{
    // The title row and rows past the last slot are ignored.
    if (row < 1 || row > LoggerDecoding::kLoggerSlots)
        return;
    // A slot without a logger, or not yet received, cannot be marked nor counted. The slot's
    // own flag tells, not a column: a logger of unknown units shows no units.
    if (m_present[row]) {
        if (Graella->cell(5, row) == kUnmarked) {
            Graella->setCell(5, row, kMarked);
            ++m_markedCount;
        } else {
            Graella->setCell(5, row, kUnmarked);
            --m_markedCount;
        }
    } else {
        Graella->setCell(5, row, kUnmarked);
    }
    // The marked count covers present slots only. With three loggers marked, unmarking all three
    // brings it to 0 and disables printing.
    PrintLoggers->setEnabled(m_markedCount > 0);
}

// ---- the commands -------------------------------------------------------------------------

void TResumLogger::ReceiveIndexClick()
{
    // The hourglass stays for the model check and the whole job, and is restored on return.
    WaitCursor hourglass;
    MeterQueries queries(m_context.port, m_context.settings);
    if (queries.CheckSelectedModel(m_context.messages))
        RunLoggerJob(LoggerDownloadMode::ReceiveIndex);
}

void TResumLogger::ReceiveAllClick()
{
    RunLoggerJob(LoggerDownloadMode::ReceiveAll);
}

void TResumLogger::PrintLoggersClick()
{
    // Receiving loggers only to print them nowhere would report Ready having done nothing.
    if (m_printing.ready && !m_printing.ready())
        return;
    RunLoggerJob(LoggerDownloadMode::PrintMarked);
}

void TResumLogger::ReportClick()
{
    // The dialog is offered the marked count only while printing is enabled, that is, once an
    // index with marks is shown; otherwise it gets 0.
    ReportDialog dialog(m_context.interaction, PrintLoggers->isEnabled() ? m_markedCount : 0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Where it goes is settled before the meter is asked for anything.
    const QString pdf = askReportPath(m_context, dialog, QStringLiteral("report"));
    if (pdf.isEmpty())
        return;
    // Chosen files are reported straight away, with no meter job.
    if (!dialog.useMarked()) {
        writeReportTold(m_context, dialog, dialog.files(), pdf);
        return;
    }
    // The pointer to the local dialog lives only for the job. writeReport, called back during the
    // job, uses it. It is cleared before the dialog is destroyed, so a call outside the job writes
    // nothing.
    m_reportDialog = &dialog;
    m_reportPath = pdf;
    RunLoggerJob(LoggerDownloadMode::ReportMarked);
    m_reportDialog = nullptr;
}

void TResumLogger::PrintSetupClick()
{
    m_context.interaction.printSetup();
}

void TResumLogger::FontSizeCallClick()
{
    TFontSize dialog(m_context.settings, m_context.interaction, this);
    dialog.exec();
}

// ---- the downloads ------------------------------------------------------------------------

void TResumLogger::RunLoggerJob(LoggerDownloadMode mode)
{
    // A fresh download runs each job, with this window as the party it calls back through
    // showIndex, isMarked, writeReport and the rest.
    LoggerDownload download(m_context.port, m_context.settings, *this, m_runJob, m_printing);
    download.run(mode);
}

void TResumLogger::showNotice(const QString &html)
{
    // No repaint here, unlike showStatus: the text appears at the next paint. It may be rich text
    // with a folder link.
    Missatge->setText(html);
}

void TResumLogger::showMessageCode(int code)
{
    m_context.messages.ShowMessageCode(code);
}

void TResumLogger::enableReceiveAll()
{
    ReceiveAll->setEnabled(true);
}

int TResumLogger::selectedSlot() const
{
    // Row 1 is slot 0. The title row, or any lower row number, also gives slot 0.
    return std::max(Graella->selectedRow() - 1, 0);
}

bool TResumLogger::isMarked(int slot) const
{
    // Compares the stored, untranslated mark in the slot's row, slot + 1.
    return Graella->cell(5, slot + 1) == kMarked;
}

int TResumLogger::showIndex(const QString &path)
{
    const int read = ReadIndexFile(path);
    // The hint has done its work once an index is in the grid.
    if (read >= 1)
        Label2->hide();
    return read;
}

bool TResumLogger::intoOneFile() const
{
    return TipusFitxer->isChecked();
}

QString TResumLogger::askSingleFile()
{
    Interaction::FileDialog dialog;
    dialog.title = tr("Receive All");
    dialog.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name carries today's date in year-month-day form, in the user's documents
    // folder.
    dialog.fileName = QStringLiteral("loggers-%1.log")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    //: The logger files' type in the file dialog.
    dialog.filter = tr("Data Files") + QStringLiteral(" (*.log)|*.log");
    dialog.defaultExtension = QStringLiteral("log");
    dialog.confirmOverwrite = true;
    return m_context.interaction.saveFile(dialog);
}

Interaction::Answer TResumLogger::askReceiveAgain(int slot, const QString &path,
                                                  const QString &location)
{
    //: %1 a logger's number, %2 its file, %3 the location the user saved in it.
    return m_context.interaction.ask(
        windowTitle(),
        tr("Logger %1 was received before into %2, with the location \"%3\" you "
           "saved.\n\nYes receives it again and keeps that location; No opens the file "
           "as it is.")
            .arg(QString::number(slot), QDir::toNativeSeparators(path), location),
        Interaction::Buttons::YesNoCancel);
}

void TResumLogger::openViewer(const QString &path)
{
    // Without an opener nothing happens. The viewer's family follows from whether the configured
    // model is of the larger family.
    if (m_openViewer)
        m_openViewer(Models::isLargerFamily(m_context.settings.ModelCode), path);
}

void TResumLogger::writeReport(const QStringList &files)
{
    // Only writes during a ReportMarked job started by ReportClick, into the path the user chose
    // there.
    if (m_reportDialog)
        writeReportTold(m_context, *m_reportDialog, files, m_reportPath);
}
