#include "loggers/ui/DataloggerViewer.h"

#include "base/AppContext.h"
#include "base/Csv.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/GridKeyboard.h"
#include "base/ui/Look.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/ui/LevelsChart.h"
#include "loggers/ui/Printing.h"
#include "loggers/ui/ReportDialog.h"
#include "loggers/ui/TamanyFont.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

namespace {

constexpr int kColumnWidth = 48;
constexpr int kRowHeight = 18;
constexpr int kVisibleRows = 18;
// The least the viewer shrinks to: eight columns and six rows of the grid, a small picture.
constexpr int kLeastGridWidth = 8 * kColumnWidth + 20;
constexpr int kLeastGridHeight = 7 * kRowHeight + 4;
constexpr QSize kLeastLevels(220, 120);
const QColor kTitleBackground(192, 192, 192);
// The system colour of an active window border, which the grid is also painted with.
const QColor kCellBackground(180, 180, 180);
const QColor kGrayText(128, 128, 128);
const QColor kGridLine(150, 150, 150);

} // namespace

// ---- LoggerGridModel ------------------------------------------------------------------------

int LoggerGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LoggerFile::kMaxRows;
}

int LoggerGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QString LoggerGridModel::cell(int column, int row) const
{
    if (row == 0)
        return m_titles.value(column);
    return this->row(row).value(column);
}

const QStringList &LoggerGridModel::row(int row) const
{
    static const QStringList empty;
    return row >= 1 && row <= m_rows.size() ? m_rows[row - 1] : empty;
}

void LoggerGridModel::setTitles(const QStringList &titles)
{
    beginResetModel();
    m_titles = titles;
    endResetModel();
}

void LoggerGridModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows.mid(0, LoggerFile::kMaxRows);
    endResetModel();
}

// ---- LoggerGrid -----------------------------------------------------------------------------

LoggerGrid::LoggerGrid(int columns, QWidget *parent)
    : CellGrid({.numberColumn = false, .fixedLine = {}}, parent)
    , m_columns(columns)
    , m_model(new LoggerGridModel(this))
{
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    setRowHeight(kRowHeight);
    setModel(m_model);
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kCellBackground);
    setPalette(colours);
    QStringList blank;
    for (int i = 0; i < columns; ++i)
        blank << QString();
    m_model->setTitles(blank);
    const int frame = 2 * frameWidth();
    setMinimumWidth(columns * kColumnWidth + frame
                    + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1);
    setMinimumHeight(kRowHeight * (kVisibleRows + 1) + frame);
    // Read only: the keys move a framed current cell through the rows.
    GridKeyboard::attach(this);
}

QSize LoggerGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {m_columns * kColumnWidth + frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1,
            kRowHeight * (kVisibleRows + 1) + frame};
}

void LoggerGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (m_columns <= 0)
        return;
    const int room = viewport()->width();
    const int width = std::max(kColumnWidth, room / m_columns);
    for (int column = 0; column < m_columns; ++column) {
        // The last column takes what the division leaves.
        const int own = column == m_columns - 1 && width > kColumnWidth
            ? std::max(kColumnWidth, room - width * (m_columns - 1))
            : width;
        setColumnWidth(column, own);
    }
}

// ---- DataloggerViewer -----------------------------------------------------------------------

DataloggerViewer::DataloggerViewer(AppContext &context, QPrinter &printer,
                                   const LoggerFile::ViewerFamily &family, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_printer(printer)
    , m_family(family)
{
    setWindowTitle(LoggerFile::shownText(family.initialCaption));
    Look::dressWindow(this, Look::kPanelColour);

    const auto edit = [this](const char *name, bool readOnly) {
        auto *line = new QLineEdit(this);
        line->setObjectName(QLatin1String(name));
        line->setReadOnly(readOnly);
        return line;
    };
    LoggerNumber = edit("LoggerNumber", true);
    Location = edit("Location", false);
    // A longer location would not fit the line the file keeps it in.
    Location->setMaxLength(LoggerFile::kMaxLocationLength);
    Time = edit("Time", true);
    Date = edit("Date", true);
    AudioFrequency = edit("AudioFrequency", true);
    AudioCarrier = edit("AudioCarrier", true);
    ChannelPlanName = edit("ChannelPlanName", true);
    ChannelPlanNumber = edit("ChannelPlanNumber", true);
    Units = edit("Units", true);
    Threshold = edit("Threshold", true);

    Grid = new LoggerGrid(family.columnCount(), this);
    Grid->setDrawCell([this](QPainter *painter, int column, int row, const QRect &rect) {
        DrawCell(painter, column, row, rect);
    });
    Levels = new LevelsChart(this);

    Imprimir = new QPushButton(tr("&Print"), this);
    Imprimir->setToolTip(tr("Print this logger"));
    Imprimir->setObjectName(QStringLiteral("Imprimir"));
    connect(Imprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(tr("&File"));
    Save1 = file->addAction(tr("&Save"), this, [this] { Save1Click(); });
    Save1->setShortcut(QKeySequence::Save);
    SaveAs1 = file->addAction(LoggerFile::shownText(family.saveAsMenuText), this,
                              [this] { SaveAs1Click(); });
    ExportCsv1 = file->addAction(tr("&Export CSV"), this, [this] { ExportCsv1Click(); });
    file->addSeparator();
    FontSize1 = file->addAction(tr("&Font Size"), this, [this] { FontSize1Click(); });
    Print1 = file->addAction(tr("&Print"), this, [this] { Print1Click(); });
    Print1->setShortcut(QKeySequence::Print);
    PrintPreview1 = file->addAction(tr("Print Pre&view"), this, [this] { PrintPreview1Click(); });
    PrintSetup1 = file->addAction(tr("Print Se&tup"), this, [this] { PrintSetup1Click(); });
    Report1 = file->addAction(tr("&Report\u2026"), this, [this] { Report1Click(); });
    file->addSeparator();
    Exit1 = file->addAction(tr("E&xit"), this, [this] { Exit1Click(); });

    buildLayout();
    static_cast<QBoxLayout *>(layout())->setMenuBar(menuBar);
    fitTexts(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    // Opens showing every column and 18 rows where the screen has the room, yet shrinks to fit
    // a small or scaled screen (1920x1080 at 200 %): the grid scrolls, the picture gets smaller.
    const QSize natural = sizeHint().expandedTo(minimumSizeHint());
    Grid->setMinimumSize(kLeastGridWidth, kLeastGridHeight);
    Levels->setMinimumSize(kLeastLevels);
    // The splitter learns of its children's new least sizes only from a posted event.
    Divider->updateGeometry();
    layout()->activate();
    resize(screen() ? natural.boundedTo(screen()->availableSize()) : natural);
}

bool DataloggerViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        // An open menu takes its own Escape; a child window (a menu) is not the viewer's.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DataloggerViewer::buildLayout()
{
    DadesGroup = new QGroupBox(this);
    DadesGroup->setObjectName(QStringLiteral("DadesGroup"));
    auto *fields = new QGridLayout(DadesGroup);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(2);
    const std::pair<QString, QLineEdit *> header[] = {
        {tr("Time"), Time},
        {tr("Date"), Date},
        {tr("Audio Frequency"), AudioFrequency},
        {tr("Audio Carrier"), AudioCarrier},
        {tr("Channel Plan"), ChannelPlanName},
        {LoggerFile::shownText(m_family.channelNumberLabel), ChannelPlanNumber},
        {tr("Units"), Units},
        //: The logger's level threshold.
        {tr("Threshold"), Threshold},
    };
    for (int i = 0; i < 8; ++i) {
        auto *label = new QLabel(header[i].first, DadesGroup);
        label->setBuddy(header[i].second);
        // Four fields to a row across the top, or one column beside the grid.
        const int row = m_family.headerBesideGrid ? 2 * i : 2 * (i / 4);
        const int column = m_family.headerBesideGrid ? 0 : i % 4;
        fields->addWidget(label, row, column);
        fields->addWidget(header[i].second, row + 1, column);
    }
    if (m_family.headerBesideGrid)
        fields->setRowStretch(16, 1);

    auto *top = new QHBoxLayout;
    //: The logger's number.
    auto *loggerLabel = new QLabel(tr("Logger"), this);
    loggerLabel->setBuddy(LoggerNumber);
    auto *locationLabel = new QLabel(tr("Location"), this);
    locationLabel->setBuddy(Location);
    LoggerNumber->setFixedWidth(48);
    top->addWidget(loggerLabel);
    top->addWidget(LoggerNumber);
    top->addSpacing(12);
    top->addWidget(locationLabel);
    top->addWidget(Location, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Imprimir);
    Notice = new QLabel(this);
    Notice->setObjectName(QStringLiteral("Notice"));
    buttons->addWidget(Notice, 1);
    Imprimir->setFixedWidth(90);

    // The grid and the levels picture share their room as the user divides it; the window
    // remembers the division with its size.
    Divider = new QSplitter(m_family.headerBesideGrid ? Qt::Vertical : Qt::Horizontal, this);
    Divider->setObjectName(QStringLiteral("Divider"));
    Divider->setChildrenCollapsible(false);
    Divider->addWidget(Grid);
    Divider->addWidget(Levels);
    Divider->setStretchFactor(0, m_family.headerBesideGrid ? 1 : 0);
    Divider->setStretchFactor(1, 1);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(10, 8, 10, 10);
    main->addLayout(top);
    if (m_family.headerBesideGrid) {
        // Grid with the levels under it on the left, the header values on the right.
        auto *gridColumn = new QVBoxLayout;
        gridColumn->addWidget(Divider, 1);
        gridColumn->addLayout(buttons);
        auto *middle = new QHBoxLayout;
        middle->addLayout(gridColumn, 1);
        DadesGroup->setFixedWidth(150);
        middle->addWidget(DadesGroup);
        main->addLayout(middle, 1);
        Levels->setMinimumHeight(230);
    } else {
        // Header values across the top, the grid with the levels beside it below.
        main->addWidget(DadesGroup);
        main->addWidget(Divider, 1);
        Levels->setMinimumWidth(380);
        main->addLayout(buttons);
    }
}

void DataloggerViewer::SetLoggerFile(const QString &path)
{
    m_hasFile = !path.isEmpty();
    if (m_hasFile)
        m_loggerFile = path;
}

void DataloggerViewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void DataloggerViewer::FormShow()
{
    Grid->cells().setTitles(m_family.shownTitles());
    if (m_hasFile)
        Timer1->start();
}

void DataloggerViewer::Timer1Timer()
{
    if (!m_hasFile)
        return;
    Timer1->stop();
    LoadLogger();
}

void DataloggerViewer::showFileInTitle()
{
    //: The viewer's title: %1 is the file's name.
    setWindowTitle(tr("Datalogger: %1").arg(QFileInfo(m_loggerFile).fileName()));
}

void DataloggerViewer::LoadLogger()
{
    if (m_hasFile)
        showFileInTitle();
    const int result = LoggerFile::ReadLoggerFile(m_loggerFile, m_family,
                                                  m_context.settings.ModelCode, m_contents);
    showContents();
    if (result == 0 && m_hasFile)
        return;
    // The file of all loggers has its own message; any other failure is "unable to open". The
    // message is read over the window it is about.
    m_context.messages.ShowMessageCode(result == ResultCode::MultiloggerNotSupported
                                           ? ResultCode::MultiloggerNotSupported
                                           : ResultCode::FileNotUsable);
    close();
}

void DataloggerViewer::showContents()
{
    using namespace LoggerFile;
    QLineEdit *const edits[KeyCount] = {LoggerNumber,    Location,         Time,  Date,
                                        AudioCarrier,    AudioFrequency,   Units, Threshold,
                                        ChannelPlanName, ChannelPlanNumber};
    for (int key = 0; key < KeyCount; ++key) {
        edits[key]->setText(m_contents.values[key]);
        edits[key]->setCursorPosition(0);
    }
    m_savedLocation = Location->text();
    Grid->cells().setRows(m_contents.rows);
    Levels->setLevels(levelsOf(m_contents, m_family));
}

LoggerFile::LoggerContents DataloggerViewer::contentsAsShown() const
{
    LoggerFile::LoggerContents shown = m_contents;
    shown.values[LoggerFile::LocationKey] = Location->text();
    return shown;
}

void DataloggerViewer::DrawCell(QPainter *painter, int column, int row, const QRect &rect) const
{
    painter->save();
    QFont font = this->font();
    font.setBold(row == 0);
    painter->setFont(font);
    const QStringList &cells = Grid->cells().row(row);
    const bool gray = row >= 1 && LoggerFile::isGrayCell(m_family, cells, column);
    painter->fillRect(rect, row == 0 ? kTitleBackground : kCellBackground);
    painter->setPen(gray ? kGrayText : Qt::black);
    const QString text = Grid->cell(column, row);
    const QFontMetrics metrics(font);
    const int x = (rect.left() + rect.right() - metrics.horizontalAdvance(text)) / 2;
    painter->drawText(QPoint(x, rect.top() + 2 + metrics.ascent()), text);
    if (row == 0) {
        // The title row's own lines; the view draws the lines between data cells.
        painter->setPen(kGridLine);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    painter->restore();
}

bool DataloggerViewer::loggerNumber(int &number)
{
    bool ok = false;
    number = LoggerNumber->text().trimmed().toInt(&ok);
    if (!ok)
        m_context.interaction.showMessage(
            windowTitle(), tr("'%1' is not a valid integer value").arg(LoggerNumber->text()),
            Interaction::Icon::Error);
    return ok;
}

void DataloggerViewer::ImprimirClick()
{
    int number = 0;
    if (loggerNumber(number) && Printing::EnsurePrinter(m_printer, m_context.interaction))
        Printing::PrintLoggerFile(m_printer, m_context.settings, number, m_loggerFile);
}

void DataloggerViewer::Print1Click()
{
    ImprimirClick();
}

void DataloggerViewer::PrintPreview1Click()
{
    int number = 0;
    if (loggerNumber(number))
        Printing::PreviewLoggerFile(m_printer, this, m_context.settings, number, m_loggerFile);
}

void DataloggerViewer::ExportCsv1Click()
{
    Interaction::FileDialog dialog;
    dialog.title = tr("Export CSV");
    dialog.directory = WorkFiles::dir(m_context.settings.BaseDirectory, WorkFiles::TempDir);
    if (m_hasFile)
        dialog.fileName = QFileInfo(m_loggerFile).completeBaseName() + QStringLiteral(".csv");
    // A spreadsheet where "," is the decimal separator expects ";" between fields.
    char separator = ',';
    const QString path = Csv::askPath(m_context.interaction, dialog, separator);
    if (path.isEmpty())
        return;
    if (!LoggerFile::ExportCsv(path, contentsAsShown(), m_family, separator))
        m_context.messages.ShowSaveFailure(ResultCode::FileNotUsable, path);
    else
        //: Beside the Print button: %1 is the name of the file written.
        showNotice(tr("Exported %1"), path);
}

void DataloggerViewer::Report1Click()
{
    // The report is made from the stored file, so an edited location goes in only once saved.
    if (!m_hasFile || !settleLocation(tr("The location has changed. Save it before the report?")))
        return;
    ReportDialog dialog(m_context.interaction, -1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString pdf
        = askReportPath(m_context, dialog, QFileInfo(m_loggerFile).completeBaseName());
    if (!pdf.isEmpty())
        writeReportTold(m_context, dialog, {m_loggerFile}, pdf);
}

void DataloggerViewer::FontSize1Click()
{
    TFontSize dialog(m_context.settings, m_context.interaction, this);
    dialog.exec();
}

void DataloggerViewer::PrintSetup1Click()
{
    m_context.interaction.printSetup();
}

void DataloggerViewer::Exit1Click()
{
    close();
}

void DataloggerViewer::Save1Click()
{
    if (saveLocation())
        //: Beside the Print button: %1 is the name of the file written.
        showNotice(tr("Saved %1"), m_loggerFile);
    else if (m_hasFile)
        // The edit is not kept.
        m_context.messages.ShowSaveFailure(ResultCode::UnableToSaveFile, m_loggerFile);
}

void DataloggerViewer::showNotice(const QString &format, const QString &path)
{
    Notice->setText(format.arg(QFileInfo(path).fileName()));
    Notice->setToolTip(QDir::toNativeSeparators(path));
}

bool DataloggerViewer::saveLocation()
{
    if (!m_hasFile)
        return false;
    // Through a work copy: the viewer's file is replaced only by a complete copy.
    const QString work
        = WorkFiles::freeFile(m_context.settings.BaseDirectory, WorkFiles::ViewerCopyFile);
    const QString location = Location->text();
    const bool saved = LoggerFile::CopyWithLocation(m_loggerFile, work, location)
        && copyTextFile(work, m_loggerFile);
    QFile::remove(work);
    if (saved)
        m_savedLocation = location;
    return saved;
}

void DataloggerViewer::done(int result)
{
    // A failed save keeps the window open: the edit would be lost with it.
    if (m_hasFile && !settleLocation(tr("The location has changed. Save it?")))
        return;
    QDialog::done(result);
}

bool DataloggerViewer::settleLocation(const QString &question)
{
    if (Location->text() == m_savedLocation)
        return true;
    const auto answer = m_context.interaction.ask(windowTitle(), question,
                                                  Interaction::Buttons::SaveDiscardCancel,
                                                  Interaction::Icon::Question);
    if (answer == Interaction::Answer::Save && !saveLocation()) {
        m_context.messages.ShowSaveFailure(ResultCode::UnableToSaveFile, m_loggerFile);
        return false;
    }
    return answer == Interaction::Answer::Save || answer == Interaction::Answer::Discard;
}

void DataloggerViewer::SaveAs1Click()
{
    Interaction::FileDialog dialog;
    dialog.title = LoggerFile::shownText(m_family.saveAsText);
    dialog.directory = WorkFiles::dir(m_context.settings.BaseDirectory, WorkFiles::TempDir);
    //: The logger files' type in the file dialog.
    dialog.filter = tr("Data Files") + QStringLiteral(" (*.log)|*.log");
    dialog.defaultExtension = QStringLiteral("log");
    dialog.confirmOverwrite = true;
    const QString path = m_context.interaction.saveFile(dialog);
    if (path.isEmpty() || !m_hasFile)
        return;
    // A name that differs only in letter case is the opened file where the system ignores case;
    // where it does not, it is another file and gets a copy like any other name.
    if (path == m_loggerFile || LoggerFile::isSameFile(path, m_loggerFile)) {
        Save1Click();
        return;
    }
    // The copy becomes the viewer's file: a later Save must not write the file first opened,
    // which may be a temporary one the next reception overwrites.
    const QString location = Location->text();
    if (LoggerFile::CopyWithLocation(m_loggerFile, path, location)) {
        m_loggerFile = path;
        m_savedLocation = location;
        showFileInTitle();
        //: Beside the Print button: %1 is the name of the file written.
        showNotice(tr("Saved as %1"), path);
    } else {
        m_context.messages.ShowSaveFailure(ResultCode::UnableToSaveFile, path);
    }
}
