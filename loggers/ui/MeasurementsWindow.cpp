#include "loggers/ui/MeasurementsWindow.h"

#include "base/AppContext.h"
#include "base/Csv.h"
#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "base/ui/Look.h"
#include "link/Models.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerReport.h"
#include "loggers/paint/ReportPdf.h"
#include "loggers/ui/LevelsChart.h"
#include "loggers/ui/Printing.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace Catalogue;

namespace {

// The earliest date the date filters offer; at it, the filter is off.
const QDate kNoDate(2000, 1, 1);

QString shownDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// ---- The table ---------------------------------------------------------------------------

int MeasurementsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int MeasurementsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MeasurementsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(index.row());
    if (role == Qt::UserRole) {
        // What the column sorts by: numbers where they can be, as the sort asks often.
        switch (index.column()) {
        case Date:
            return m_dateKeys.at(index.row());
        case Channels:
            return e.channelCount;
        case Model:
            return e.model;
        default:
            return data(index, Qt::DisplayRole);
        }
    }
    if (role == Qt::ToolTipRole && e.waiting)
        return MeasurementsWindow::tr("Not yet on the server");
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Site:
        return e.site;
    case Location:
        return e.location;
    case Date:
        return shownDate(e.date) + QLatin1Char(' ') + e.time;
    case Model:
        return Models::name(e.model);
    case Plan:
        return e.plan;
    case Channels:
        return e.channelCount;
    default:
        return {};
    }
}

QVariant MeasurementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Site:
        //: Column of the Measurements window: the building or place measured.
        return MeasurementsWindow::tr("Site");
    case Location:
        return MeasurementsWindow::tr("Location");
    case Date:
        return MeasurementsWindow::tr("Date");
    case Model:
        return MeasurementsWindow::tr("Model");
    case Plan:
        //: Column of the Measurements window: the channel plan of the logger.
        return MeasurementsWindow::tr("Plan");
    case Channels:
        return MeasurementsWindow::tr("Channels");
    default:
        return {};
    }
}

void MeasurementsModel::setEntries(QList<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_dateKeys.clear();
    m_dateKeys.reserve(m_entries.size());
    for (const Entry &e : std::as_const(m_entries)) {
        const QTime time = QTime::fromString(e.time, QStringLiteral("HH:mm:ss"));
        m_dateKeys.append(e.date.toJulianDay() * 86400 + (time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0));
    }
    endResetModel();
}

void MeasurementsModel::updateEntry(const Entry &entry)
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).id == entry.id) {
            m_entries[row] = entry;
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
}

// ---- The window ---------------------------------------------------------------------------

MeasurementsWindow::MeasurementsWindow(AppContext &context, const Url &url,
                                       ViewerOpener openViewer, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_url(url)
    , m_openViewer(std::move(openViewer))
{
    setObjectName(QStringLiteral("Measurements"));
    //: The window of the Datalogger menu that lists the measurement catalogue.
    setWindowTitle(tr("Measurements"));
    Look::dressWindow(this, Look::kPanelColour);
    setAcceptDrops(true);
    buildLayout();
}

MeasurementsWindow::~MeasurementsWindow() = default;

void MeasurementsWindow::buildLayout()
{
    auto *top = new QVBoxLayout(this);
    auto *filters = new QHBoxLayout;
    SearchText = new QLineEdit(this);
    SearchText->setObjectName(QStringLiteral("SearchText"));
    SearchText->setPlaceholderText(
        tr("Search site, customer, location, notes, channel"));
    SearchText->setClearButtonEnabled(true);
    filters->addWidget(SearchText, 3);
    const auto dateEdit = [this](const char *name) {
        auto *edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setMinimumDate(kNoDate);
        //: A date filter that is off.
        edit->setSpecialValueText(tr("any date"));
        edit->setDate(kNoDate);
        return edit;
    };
    //: Before the first date of the date range.
    filters->addWidget(new QLabel(tr("From"), this));
    FromDate = dateEdit("FromDate");
    filters->addWidget(FromDate);
    //: Before the last date of the date range.
    filters->addWidget(new QLabel(tr("To"), this));
    ToDate = dateEdit("ToDate");
    filters->addWidget(ToDate);
    ModelFilter = new QComboBox(this);
    ModelFilter->setObjectName(QStringLiteral("ModelFilter"));
    //: The model filter's choice that shows every model.
    ModelFilter->addItem(tr("All models"), 0);
    for (int code = Models::kFirst; code <= Models::kLast; ++code)
        ModelFilter->addItem(Models::name(code), code);
    filters->addWidget(ModelFilter);
    PlanFilter = new QComboBox(this);
    PlanFilter->setObjectName(QStringLiteral("PlanFilter"));
    filters->addWidget(PlanFilter);
    top->addLayout(filters);

    m_model = new MeasurementsModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setModel(m_sorted);
    Table->setSortingEnabled(true);
    Table->sortByColumn(MeasurementsModel::Date, Qt::DescendingOrder);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(20);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setAlternatingRowColors(true);
    Table->setColumnWidth(MeasurementsModel::Site, 170);
    Table->setColumnWidth(MeasurementsModel::Location, 150);
    Table->setColumnWidth(MeasurementsModel::Date, 140);
    Table->setColumnWidth(MeasurementsModel::Model, 150);
    Table->setColumnWidth(MeasurementsModel::Plan, 60);
    auto *middle = new QHBoxLayout;
    middle->addWidget(Table, 3);

    auto *details = new QFormLayout;
    SiteEdit = new QLineEdit(this);
    SiteEdit->setObjectName(QStringLiteral("SiteEdit"));
    CustomerEdit = new QLineEdit(this);
    CustomerEdit->setObjectName(QStringLiteral("CustomerEdit"));
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setObjectName(QStringLiteral("NotesEdit"));
    NotesEdit->setMaximumHeight(90);
    details->addRow(tr("Site"), SiteEdit);
    //: The entry's customer, editable.
    details->addRow(tr("Customer"), CustomerEdit);
    details->addRow(tr("Notes"), NotesEdit);
    SaveDetails = new QPushButton(tr("Save &Details"), this);
    SaveDetails->setObjectName(QStringLiteral("SaveDetails"));
    details->addRow(QString(), SaveDetails);
    auto *side = new QVBoxLayout;
    side->addLayout(details);
    const auto button = [this, side](const QString &text, const char *name, auto slot) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    button(tr("&Open"), "OpenEntry", [this] { openSelected(); });
    button(tr("Co&mpare Two"), "Compare", [this] { compareSelected(); });
    button(tr("&Trend of a Channel"), "Trend", [this] { showTrend(); });
    button(tr("&Report..."), "Report", [this] { reportSelected(); });
    button(tr("Export &CSV..."), "ExportCsv", [this] { exportCsv(); });
    button(tr("Export .&log Files..."), "ExportLogs", [this] { exportLogs(); });
    button(tr("&Import File..."), "ImportFile", [this] {
        Interaction::FileDialog dialog;
        dialog.title = tr("Import a Logger File");
        dialog.filter = tr("Data Files (*.log)|*.log");
        dialog.directory = WorkFiles::dir(m_context.settings.BaseDirectory, WorkFiles::TempDir);
        const QString path = m_context.interaction.openFile(dialog);
        if (!path.isEmpty())
            importPaths({path});
    });
    button(tr("Import &Folder..."), "ImportFolder", [this] {
        const QString folder = m_context.interaction.chooseFolder(
            tr("Import the Loggers of a Folder"),
            WorkFiles::dir(m_context.settings.BaseDirectory, WorkFiles::TempDir));
        if (!folder.isEmpty())
            importPaths({folder});
    });
    side->addStretch();
    button(tr("C&lose"), "Close", [this] { accept(); });
    middle->addLayout(side, 1);
    top->addLayout(middle, 1);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    top->addWidget(Status);
    resize(1100, 640);

    m_searchDelay = new QTimer(this);
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(200);
    connect(m_searchDelay, &QTimer::timeout, this, [this] { search(); });
    const auto later = [this] { m_searchDelay->start(); };
    connect(SearchText, &QLineEdit::textChanged, this, later);
    connect(FromDate, &QDateEdit::dateChanged, this, later);
    connect(ToDate, &QDateEdit::dateChanged, this, later);
    connect(ModelFilter, &QComboBox::currentIndexChanged, this, later);
    connect(PlanFilter, &QComboBox::currentIndexChanged, this, later);
    connect(Table, &QTableView::doubleClicked, this, [this] { openSelected(); });
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showSelection(); });
    connect(SaveDetails, &QPushButton::clicked, this, [this] { saveDetails(); });
}

bool MeasurementsWindow::openCatalogue()
{
    const QString where = m_url.isServer() ? m_url.text() : QDir::toNativeSeparators(m_url.path);
    m_store = std::make_unique<Store>(m_url);
    if (m_store->open() == Status::Ok) {
        refreshPlans();
        search();
        return true;
    }
    if (m_store->status() == Status::Damaged && !m_url.isServer()) {
        const Interaction::Answer answer = m_context.interaction.ask(
            windowTitle(),
            //: %1 is what is wrong with the catalogue's file.
            tr("%1\n\nStart a new, empty catalogue? The damaged file is kept beside it under a "
               "dated name.")
                .arg(m_store->errorText()),
            Interaction::Buttons::YesNo, Interaction::Icon::Warning);
        m_store.reset();
        if (answer != Interaction::Answer::Yes)
            return false;
        const QString aside = setAsideDamaged(m_url.path);
        if (aside.isEmpty()) {
            m_context.interaction.showMessage(windowTitle(),
                                              tr("The file %1 could not be renamed.").arg(where),
                                              Interaction::Icon::Error);
            return false;
        }
        m_context.interaction.showMessage(
            windowTitle(),
            //: %1 is the damaged file's new name.
            tr("The damaged catalogue is kept as %1.").arg(QDir::toNativeSeparators(aside)),
            Interaction::Icon::Information);
        return openCatalogue();
    }
    m_context.interaction.showMessage(windowTitle(), m_store->errorText(),
                                      Interaction::Icon::Error);
    m_store.reset();
    return false;
}

void MeasurementsWindow::refreshPlans()
{
    const QString current = PlanFilter->currentData().toString();
    const QSignalBlocker blocker(PlanFilter);
    PlanFilter->clear();
    //: The plan filter's choice that shows every channel plan.
    PlanFilter->addItem(tr("All plans"), QString());
    for (const QString &plan : m_store->plans())
        PlanFilter->addItem(plan, plan);
    PlanFilter->setCurrentIndex(std::max(0, PlanFilter->findData(current)));
}

void MeasurementsWindow::search()
{
    if (!m_store)
        return;
    Filter filter;
    filter.text = SearchText->text().trimmed();
    if (FromDate->date() != kNoDate)
        filter.from = FromDate->date();
    if (ToDate->date() != kNoDate)
        filter.to = ToDate->date();
    filter.model = ModelFilter->currentData().toInt();
    filter.plan = PlanFilter->currentData().toString();
    m_model->setEntries(m_store->list(filter));
    if (m_store->status() != Status::Ok) {
        Status->setText(m_store->errorText());
        return;
    }
    const QString where = m_url.isServer() ? m_url.text() : QDir::toNativeSeparators(m_url.path);
    //: %1 the catalogue, %2 how many measurements are shown.
    Status->setText(tr("Measurements in %1: %2").arg(where).arg(m_model->rowCount()));
    showSelection();
}

QList<qint64> MeasurementsWindow::selectedIds() const
{
    QList<qint64> ids;
    for (const QModelIndex &index : Table->selectionModel()->selectedRows())
        ids << m_model->entry(m_sorted->mapToSource(index).row()).id;
    return ids;
}

void MeasurementsWindow::showSelection()
{
    const QList<qint64> ids = selectedIds();
    const bool one = ids.size() == 1;
    SaveDetails->setEnabled(one);
    SiteEdit->setEnabled(one);
    CustomerEdit->setEnabled(one);
    NotesEdit->setEnabled(one);
    if (!one) {
        SiteEdit->clear();
        CustomerEdit->clear();
        NotesEdit->clear();
        return;
    }
    const std::optional<Entry> e = m_store->entry(ids.first());
    if (!e)
        return;
    SiteEdit->setText(e->site);
    CustomerEdit->setText(e->customer);
    NotesEdit->setPlainText(e->notes);
}

void MeasurementsWindow::saveDetails()
{
    const QList<qint64> ids = selectedIds();
    if (ids.size() != 1 || !m_store)
        return;
    if (!m_store->setDetails(ids.first(), SiteEdit->text().trimmed(),
                             CustomerEdit->text().trimmed(), NotesEdit->toPlainText())) {
        m_context.interaction.showMessage(windowTitle(), m_store->errorText(),
                                          Interaction::Icon::Error);
        return;
    }
    if (const std::optional<Entry> e = m_store->entry(ids.first()))
        m_model->updateEntry(*e);
    Status->setText(tr("Details saved."));
}

void MeasurementsWindow::importPaths(const QStringList &paths)
{
    if (!m_store)
        return;
    QStringList files;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        QDirIterator it(path, {QStringLiteral("*.log"), QStringLiteral("*.LOG")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ImportInfo info;
    info.modelCode = m_context.settings.ModelCode;
    int added = 0;
    int duplicates = 0;
    QStringList skipped;
    QString failure;
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            skipped << tr("%1: it cannot be read").arg(QDir::toNativeSeparators(path));
            continue;
        }
        const ImportResult r = m_store->importBytes(file.readAll(), info);
        if (r.kind == ImportResult::Added)
            ++added;
        else if (r.kind == ImportResult::Duplicate)
            ++duplicates;
        else if (r.kind == ImportResult::Rejected)
            skipped << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), r.reason);
        else {
            failure = r.reason;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QApplication::restoreOverrideCursor();
    refreshPlans();
    search();
    //: After an import: %1 added, %2 already there, %3 not loggers.
    const QString summary = tr("%1 added, %2 already in the catalogue, %3 skipped.")
                                .arg(added)
                                .arg(duplicates)
                                .arg(skipped.size());
    Status->setText(summary);
    if (!failure.isEmpty())
        m_context.interaction.showMessage(windowTitle(), failure, Interaction::Icon::Error);
    else if (!skipped.isEmpty())
        m_context.interaction.showMessage(windowTitle(),
                                          summary + QLatin1Char('\n')
                                              + tr("These files are not loggers:"),
                                          skipped.join(QLatin1Char('\n')),
                                          Interaction::Icon::Information);
}

void MeasurementsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MeasurementsWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    if (!paths.isEmpty())
        importPaths(paths);
}

QString MeasurementsWindow::writeTemporary(qint64 id)
{
    // In the working folder, as every received logger: the viewer's Save writes beside it.
    const QString folder = WorkFiles::dir(m_context.settings.BaseDirectory, WorkFiles::TempDir);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("catalogue%1.log").arg(id));
    QSaveFile file(path);
    const QByteArray bytes = m_store->fileBytes(id);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit())
        return {};
    return path;
}

void MeasurementsWindow::openSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.size() != 1 || !m_openViewer)
        return;
    const std::optional<Entry> e = m_store->entry(ids.first());
    const QString path = writeTemporary(ids.first());
    if (!e || path.isEmpty())
        return;
    m_openViewer(e->model, path);
}

void MeasurementsWindow::compareSelected()
{
    QList<qint64> ids = selectedIds();
    if (ids.size() == 1)
        if (const qint64 previous = m_store->previousVisit(ids.first()))
            ids.prepend(previous);
    if (ids.size() != 2) {
        Status->setText(tr("Select two measurements to compare, or one with an earlier visit of "
                           "its site."));
        return;
    }
    std::optional<Entry> a = m_store->entry(ids.at(0));
    std::optional<Entry> b = m_store->entry(ids.at(1));
    if (!a || !b)
        return;
    if (std::pair(b->date, b->time) < std::pair(a->date, a->time))
        std::swap(a, b);
    ComparisonDialog dialog(*m_store, a->id, b->id, this);
    dialog.exec();
}

void MeasurementsWindow::showTrend()
{
    QString site;
    const QList<qint64> ids = selectedIds();
    if (!ids.isEmpty())
        if (const std::optional<Entry> e = m_store->entry(ids.first()))
            site = e->site;
    TrendDialog dialog(*m_store, site, this);
    dialog.exec();
}

void MeasurementsWindow::exportCsv()
{
    QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    Interaction::FileDialog dialog;
    dialog.title = tr("Export to CSV");
    dialog.fileName = QStringLiteral("measurements.csv");
    char separator = ',';
    const QString path = Csv::askPath(m_context.interaction, dialog, separator);
    if (path.isEmpty())
        return;
    if (!Csv::write(path, csvText(*m_store, ids, separator))) {
        m_context.interaction.showMessage(
            windowTitle(), tr("%1 could not be written.").arg(QDir::toNativeSeparators(path)),
            Interaction::Icon::Error);
        return;
    }
    Status->setText(tr("Exported to %1").arg(QDir::toNativeSeparators(path)));
}

void MeasurementsWindow::exportLogs()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QString folder = m_context.interaction.chooseFolder(tr("Export the .log Files to"),
                                                              m_context.settings.BaseDirectory);
    if (folder.isEmpty())
        return;
    int written = 0;
    QStringList kept;
    for (const qint64 id : ids) {
        const Entry e = *m_store->entry(id);
        const QByteArray bytes = m_store->fileBytes(id);
        const QString path = QDir(folder).filePath(
            QStringLiteral("%1-%2-logger%3.log")
                .arg(e.id)
                .arg(e.date.toString(QStringLiteral("yyyyMMdd")))
                .arg(e.slot, 2, 10, QLatin1Char('0')));
        // A file of that name is the user's: it stays.
        if (QFileInfo::exists(path)) {
            kept << QDir::toNativeSeparators(path);
            continue;
        }
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            ++written;
        else
            kept << QDir::toNativeSeparators(path);
    }
    //: %1 files written, %2 the folder.
    Status->setText(tr("%1 files written to %2").arg(written).arg(QDir::toNativeSeparators(folder)));
    if (!kept.isEmpty())
        m_context.interaction.showMessage(windowTitle(),
                                          tr("These files were already there, or could not be "
                                             "written, and were left as they were:"),
                                          kept.join(QLatin1Char('\n')),
                                          Interaction::Icon::Warning);
}

void MeasurementsWindow::reportSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    Interaction::FileDialog dialog;
    dialog.title = tr("Save the Report");
    dialog.filter = tr("PDF Files (*.pdf)|*.pdf");
    dialog.defaultExtension = QStringLiteral("pdf");
    dialog.fileName = QStringLiteral("report.pdf");
    const QString pdf = m_context.interaction.saveFile(dialog);
    if (pdf.isEmpty())
        return;
    QTemporaryDir dir;
    QStringList paths;
    QStringList sites;
    int model = m_context.settings.ModelCode;
    for (const qint64 id : ids) {
        const Entry e = *m_store->entry(id);
        model = e.model;
        if (!e.site.isEmpty() && !sites.contains(e.site))
            sites << e.site;
        const QString path = dir.filePath(QStringLiteral("%1.log").arg(id));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(m_store->fileBytes(id));
        paths << path;
    }
    LoggerReport::Limits limits;
    QString error;
    if (!LoggerReport::loadLimits(LoggerReport::defaultLimitsPath(), limits, &error)) {
        m_context.interaction.showMessage(windowTitle(), error, Interaction::Icon::Error);
        return;
    }
    LoggerReport::TitleFields fields = LoggerReport::loadFields(LoggerReport::defaultFieldsPath());
    fields.site = sites.join(QStringLiteral(", "));
    ReportPdf::Options options;
    options.creator = ReportPdf::programLine();
    options.pageSize = Printing::ReportPageSize();
    const bool changes
        = m_context.interaction.ask(windowTitle(),
                                    tr("Add to each logger the change since the previous visit "
                                       "of its site?"),
                                    Interaction::Buttons::YesNo, Interaction::Icon::Question)
        == Interaction::Answer::Yes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoggerReport::Report report;
    bool made = LoggerReport::buildReport(paths, model, limits, report, &error);
    if (made) {
        report.fields = fields;
        if (changes)
            addPreviousVisits(*m_store, ids, paths, report.loggers);
        made = ReportPdf::writeReport(report, pdf, options, &error);
    }
    QApplication::restoreOverrideCursor();
    if (!made) {
        m_context.interaction.showMessage(windowTitle(), error, Interaction::Icon::Error);
        return;
    }
    Status->setText(tr("Report written to %1").arg(QDir::toNativeSeparators(pdf)));
}

// ---- Comparison ---------------------------------------------------------------------------

namespace {

LevelsData levelsOfEntry(Store &store, qint64 id)
{
    const std::optional<Entry> e = store.entry(id);
    if (!e)
        return {};
    const LoggerFile::ViewerFamily &family = LoggerFile::familyOf(Models::isLargerFamily(e->model));
    LoggerFile::LoggerContents contents;
    LoggerFile::ReadLoggerText(store.fileBytes(id), family, e->model, contents);
    return levelsOf(contents, family);
}

QString entryTitle(const Entry &e)
{
    QString title = shownDate(e.date) + QLatin1Char(' ') + e.time;
    if (!e.site.isEmpty())
        title += QStringLiteral(" - ") + e.site;
    if (!e.location.isEmpty())
        title += QStringLiteral(" - ") + e.location;
    return title;
}

} // namespace

ComparisonDialog::ComparisonDialog(Store &store, qint64 before, qint64 after, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_before(before)
    , m_after(after)
{
    setObjectName(QStringLiteral("Comparison"));
    //: The window that compares two measurements.
    setWindowTitle(tr("Compare Measurements"));
    Look::dressWindow(this, Look::kPanelColour);
    auto *layout = new QVBoxLayout(this);
    const Entry a = *store.entry(before);
    const Entry b = *store.entry(after);
    auto *heading = new QLabel(tr("Before: %1\nAfter: %2").arg(entryTitle(a), entryTitle(b)), this);
    layout->addWidget(heading);
    auto *thresholdRow = new QHBoxLayout;
    auto *threshold = new QDoubleSpinBox(this);
    threshold->setObjectName(QStringLiteral("Threshold"));
    threshold->setRange(0, 60);
    threshold->setDecimals(1);
    threshold->setSuffix(QStringLiteral(" dB"));
    threshold->setValue(m_threshold);
    //: Before the threshold above which a change is marked.
    thresholdRow->addWidget(new QLabel(tr("Mark changes over"), this));
    thresholdRow->addWidget(threshold);
    thresholdRow->addStretch();
    layout->addLayout(thresholdRow);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("Changes"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(m_table, 2);
    m_changes = new QLabel(this);
    m_changes->setWordWrap(true);
    layout->addWidget(m_changes);
    auto *charts = new QHBoxLayout;
    for (const qint64 id : {before, after}) {
        auto *chart = new LevelsChart(this);
        chart->setLevels(levelsOfEntry(store, id));
        charts->addWidget(chart);
    }
    layout->addLayout(charts, 2);
    auto *close = new QPushButton(tr("C&lose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(threshold, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { setThreshold(value); });
    resize(1000, 720);
    fill();
}

void ComparisonDialog::setThreshold(double threshold)
{
    m_threshold = threshold;
    fill();
}

void ComparisonDialog::fill()
{
    const Comparison c = compare(m_store.channels(m_before), m_store.channels(m_after), m_threshold);
    // The fields that change between visits; the channel's tuning is in its name.
    const QList<int> fields = {7, 8, 9, 10, 11, 12};
    QStringList titles = {LoggerFile::shownText(QStringLiteral("Name"))};
    for (const int f : fields)
        titles << LoggerFile::shownText(QLatin1String(channelFieldName(f)));
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->setRowCount(static_cast<int>(c.both.size()));
    const QColor marked(255, 205, 160);
    for (int row = 0; row < c.both.size(); ++row) {
        const ChannelPair &pair = c.both.at(row);
        auto *name = new QTableWidgetItem(pair.name);
        if (pair.beyond)
            name->setBackground(marked);
        m_table->setItem(row, 0, name);
        for (int col = 0; col < fields.size(); ++col) {
            const FieldChange &change = pair.fields.at(fields.at(col) - 1);
            QString text;
            if (!change.before.isEmpty() || !change.after.isEmpty())
                text = change.before + QStringLiteral(" → ") + change.after;
            if (change.change && *change.change != 0)
                text += QStringLiteral(" (%1%2)")
                            .arg(*change.change > 0 ? QStringLiteral("+") : QString())
                            .arg(*change.change, 0, 'f', 1);
            auto *item = new QTableWidgetItem(text);
            if (change.change && isJudgedField(fields.at(col))
                && std::abs(*change.change) > m_threshold)
                item->setBackground(marked);
            m_table->setItem(row, col + 1, item);
        }
    }
    m_table->resizeColumnsToContents();
    QStringList lines;
    //: %1 the threshold in dB, %2 how many channels changed more.
    lines << tr("Channels changed by more than %1 dB: %2")
                 .arg(m_threshold)
                 .arg(std::count_if(c.both.begin(), c.both.end(),
                                    [](const ChannelPair &p) { return p.beyond; }));
    if (!c.appeared.isEmpty())
        lines << tr("New since before: %1").arg(c.appeared.join(QStringLiteral(", ")));
    if (!c.disappeared.isEmpty())
        lines << tr("Gone since before: %1").arg(c.disappeared.join(QStringLiteral(", ")));
    m_changes->setText(lines.join(QLatin1Char('\n')));
}

// ---- Trend --------------------------------------------------------------------------------

class TrendChart : public QWidget
{
public:
    using QWidget::QWidget;
    void setPoints(QList<TrendPoint> points, const LoggerReport::Limits &limits, bool digital)
    {
        m_points = std::move(points);
        m_limits = limits;
        m_digital = digital;
        update();
    }
    QSize sizeHint() const override { return {720, 380}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const QRect area = rect().adjusted(56, 20, -44, -46);
        p.setPen(Qt::black);
        p.drawRect(area);
        if (m_points.isEmpty()) {
            p.drawText(area, Qt::AlignCenter, TrendDialog::tr("No visit of this channel."));
            return;
        }
        const LoggerReport::KindLimits &kind = m_digital ? m_limits.digital : m_limits.analogue;
        double low = 1e9;
        double high = -1e9;
        const auto widen = [&](std::optional<double> v) {
            if (v) {
                low = std::min(low, *v);
                high = std::max(high, *v);
            }
        };
        for (const TrendPoint &t : m_points) {
            widen(t.level);
            widen(t.mer);
            widen(t.cn);
        }
        widen(kind.levelMin);
        widen(kind.levelMax);
        widen(m_digital ? kind.merMin : kind.cnMin);
        if (low > high) {
            low = 0;
            high = 100;
        }
        low = std::floor(low / 10) * 10 - 5;
        high = std::ceil(high / 10) * 10 + 5;
        const qint64 first = m_points.first().date.toJulianDay();
        const qint64 last = std::max(first + 1, m_points.last().date.toJulianDay());
        const auto xOf = [&](const QDate &d) {
            return area.left() + 10
                + double(d.toJulianDay() - first) / double(last - first) * (area.width() - 20);
        };
        const auto yOf = [&](double v) {
            return area.bottom() - (v - low) / (high - low) * area.height();
        };
        // The scale every 10 dB.
        p.setPen(QColor(210, 210, 210));
        for (double v = std::ceil(low / 10) * 10; v <= high; v += 10) {
            p.drawLine(QPointF(area.left(), yOf(v)), QPointF(area.right(), yOf(v)));
            p.setPen(Qt::black);
            p.drawText(QRectF(0, yOf(v) - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(v));
            p.setPen(QColor(210, 210, 210));
        }
        // The limits of the report, dashed, in the colour of what they bound.
        const auto limit = [&](std::optional<double> v, const QColor &colour) {
            if (!v)
                return;
            p.setPen(QPen(colour, 1.5, Qt::DashLine));
            p.drawLine(QPointF(area.left(), yOf(*v)), QPointF(area.right(), yOf(*v)));
        };
        const QColor levelColour(30, 80, 200);
        const QColor ratioColour(200, 90, 20);
        limit(kind.levelMin, levelColour);
        limit(kind.levelMax, levelColour);
        limit(m_digital ? kind.merMin : kind.cnMin, ratioColour);
        const auto series = [&](auto get, const QColor &colour) {
            QPainterPath path;
            bool started = false;
            p.setPen(QPen(colour, 2));
            p.setBrush(colour);
            for (const TrendPoint &t : m_points) {
                const std::optional<double> v = get(t);
                if (!v)
                    continue;
                const QPointF at(xOf(t.date), yOf(*v));
                started ? path.lineTo(at) : path.moveTo(at);
                started = true;
                p.drawEllipse(at, 3, 3);
            }
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        };
        series([](const TrendPoint &t) { return t.level; }, levelColour);
        series([](const TrendPoint &t) { return m_digitalRatio(t); }, ratioColour);
        p.setPen(Qt::black);
        // Dates under their points, as many as fit side by side.
        double free = area.left() - 100;
        for (const TrendPoint &t : m_points) {
            const double x = xOf(t.date);
            if (x - 40 < free)
                continue;
            p.drawText(QRectF(x - 40, area.bottom() + 4, 80, 16), Qt::AlignCenter,
                       shownDate(t.date));
            free = x + 48;
        }
        p.setPen(levelColour);
        //: The trend picture's legend: the level in dBµV.
        p.drawText(QPointF(area.left() + 6, area.bottom() + 38), TrendDialog::tr("Level (dBµV)"));
        p.setPen(ratioColour);
        p.drawText(QPointF(area.left() + 160, area.bottom() + 38),
                   m_digital ? TrendDialog::tr("MER (dB)") : TrendDialog::tr("C/N (dB)"));
        p.setPen(Qt::darkGray);
        p.drawText(QPointF(area.left() + 300, area.bottom() + 38),
                   TrendDialog::tr("dashed: report limits"));
    }

private:
    static std::optional<double> m_digitalRatio(const TrendPoint &t) { return t.mer ? t.mer : t.cn; }

    QList<TrendPoint> m_points;
    LoggerReport::Limits m_limits;
    bool m_digital = false;
};

TrendDialog::TrendDialog(Store &store, const QString &site, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("Trend"));
    //: The window that shows a channel's values over the visits of a site.
    setWindowTitle(tr("Trend of a Channel"));
    Look::dressWindow(this, Look::kPanelColour);
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(MeasurementsWindow::tr("Site"), this));
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("TrendSite"));
    m_site->addItems(store.sites());
    choices->addWidget(m_site, 1);
    //: Before the choice of the channel whose trend is shown.
    choices->addWidget(new QLabel(tr("Channel"), this));
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("TrendChannel"));
    choices->addWidget(m_channel, 1);
    layout->addLayout(choices);
    m_chart = new TrendChart(this);
    layout->addWidget(m_chart, 1);
    auto *close = new QPushButton(MeasurementsWindow::tr("C&lose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(m_site, &QComboBox::currentTextChanged, this, [this](const QString &s) {
        const QSignalBlocker blocker(m_channel);
        m_channel->clear();
        m_channel->addItems(m_store.channelNames(s));
        refresh();
    });
    connect(m_channel, &QComboBox::currentTextChanged, this, [this] { refresh(); });
    if (!site.isEmpty())
        m_site->setCurrentText(site);
    const QSignalBlocker blocker(m_channel);
    m_channel->addItems(m_store.channelNames(m_site->currentText()));
    resize(760, 460);
    refresh();
}

void TrendDialog::choose(const QString &site, const QString &channel)
{
    m_site->setCurrentText(site);
    m_channel->setCurrentText(channel);
    refresh();
}

void TrendDialog::refresh()
{
    const QList<TrendPoint> points = trend(m_store, m_site->currentText(), m_channel->currentText());
    LoggerReport::Limits limits;
    if (!LoggerReport::loadLimits(LoggerReport::defaultLimitsPath(), limits))
        limits = LoggerReport::defaultLimits();
    const bool digital = std::any_of(points.begin(), points.end(),
                                     [](const TrendPoint &t) { return t.mer.has_value(); });
    m_chart->setPoints(points, limits, digital);
}
