#include "loggers/ui/ReportDialog.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "link/WorkFiles.h"
#include "loggers/paint/ReportPdf.h"
#include "loggers/ui/Printing.h"

#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

ReportDialog::ReportDialog(Interaction &interaction, int markedCount, QWidget *parent,
                           const QString &limitsPath, const QString &fieldsPath)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_limitsPath(limitsPath)
    , m_fieldsPath(fieldsPath)
{
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(tr("Report"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_chooseFiles = [this] {
        return QFileDialog::getOpenFileNames(this, tr("Loggers for the Report"), QString(),
                                             //: The logger files' type in the file dialog.
                                             tr("Data Files") + QStringLiteral(" (*.log)"));
    };
    m_open = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };

    auto *layout = new QVBoxLayout(this);
    //: The report's first page, where these fields go.
    auto *titleBox = new QGroupBox(tr("Title Page"), this);
    auto *form = new QFormLayout(titleBox);
    const auto edit = [&](const char *name, const QString &label, QLineEdit *&field) {
        field = new QLineEdit(titleBox);
        field->setObjectName(QLatin1String(name));
        form->addRow(label, field);
    };
    //: The report's title.
    edit("Title", tr("&Title"), Title);
    edit("Company", tr("&Company"), Company);
    edit("Technician", tr("Tec&hnician"), Technician);
    //: Where the measurements were taken: the building or installation.
    edit("Site", tr("&Site"), Site);
    edit("Date", tr("&Date"), Date);
    Notes = new QPlainTextEdit(titleBox);
    Notes->setObjectName(QStringLiteral("Notes"));
    Notes->setTabChangesFocus(true);
    Notes->setFixedHeight(Notes->fontMetrics().lineSpacing() * 4 + 12);
    form->addRow(tr("&Notes"), Notes);
    layout->addWidget(titleBox);

    const LoggerReport::TitleFields remembered = LoggerReport::loadFields(m_fieldsPath);
    Title->setText(remembered.title);
    Company->setText(remembered.company);
    Technician->setText(remembered.technician);
    Site->setText(remembered.site);
    // The day of the report, not the one remembered.
    Date->setText(QDate::currentDate().toString(Qt::ISODate));
    Notes->setPlainText(remembered.notes);

    if (markedCount >= 0) {
        auto *sourceBox = new QGroupBox(tr("Loggers"), this);
        auto *source = new QVBoxLayout(sourceBox);
        //: %1 is how many loggers are marked for printing in the index.
        Marked = new QRadioButton(
            tr("The &marked loggers, received from the meter (%1)").arg(markedCount), sourceBox);
        Marked->setObjectName(QStringLiteral("Marked"));
        Marked->setEnabled(markedCount > 0);
        //: Followed by the names of the .log files chosen.
        Files = new QRadioButton(tr("&Files:"), sourceBox);
        Files->setObjectName(QStringLiteral("Files"));
        auto *filesRow = new QHBoxLayout;
        filesRow->addWidget(Files);
        //: No file has been chosen yet.
        FilesText = new QLabel(tr("none chosen"), sourceBox);
        FilesText->setObjectName(QStringLiteral("FilesText"));
        filesRow->addWidget(FilesText, 1);
        ChooseFiles = new QPushButton(tr("C&hoose..."), sourceBox);
        ChooseFiles->setObjectName(QStringLiteral("ChooseFiles"));
        ChooseFiles->setAutoDefault(false);
        filesRow->addWidget(ChooseFiles);
        source->addWidget(Marked);
        source->addLayout(filesRow);
        (markedCount > 0 ? Marked : Files)->setChecked(true);
        connect(ChooseFiles, &QPushButton::clicked, this, [this] { ChooseFilesClick(); });
        connect(Marked, &QRadioButton::toggled, this, [this] { updateOk(); });
        layout->addWidget(sourceBox);
    }

    //: The pass/fail limits the report judges the channels by.
    auto *limitsBox = new QGroupBox(tr("Limits in Use"), this);
    auto *limits = new QVBoxLayout(limitsBox);
    auto *setRow = new QHBoxLayout;
    LimitSet = new QComboBox(limitsBox);
    LimitSet->setObjectName(QStringLiteral("LimitSet"));
    //: Before the list of named sets of limits ("outlet", "headend").
    auto *setLabel = new QLabel(tr("Set of &limits:"), limitsBox);
    setLabel->setBuddy(LimitSet);
    setRow->addWidget(setLabel);
    setRow->addWidget(LimitSet, 1);
    const auto button = [&](const char *name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, limitsBox);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setToolTip(tip);
        setRow->addWidget(b);
        return b;
    };
    SaveSet = button("SaveSet", tr("Sa&ve as Set..."),
                     tr("Keep these limits as a named set, such as \u201Coutlet\u201D"));
    ExportLimits = button("ExportLimits", tr("E&xport..."),
                          tr("Write these limits to a file to give to others"));
    ImportLimits = button("ImportLimits", tr("&Import..."), tr("Take the limits of a file"));
    limits->addLayout(setRow);

    LimitsTable = new QTableWidget(5, 2, limitsBox);
    LimitsTable->setObjectName(QStringLiteral("LimitsTable"));
    //: Columns of the limits table: the kind of channel.
    LimitsTable->setHorizontalHeaderLabels({tr("Analogue"), tr("Digital")});
    LimitsTable->setVerticalHeaderLabels(
        {//: Rows of the limits table; levels and channel power in dBµV.
         tr("Level / Ch.Pwr min (dB\u00B5V)"), tr("Level / Ch.Pwr max (dB\u00B5V)"),
         tr("C/N min (dB)"), tr("V/A min (dB)"), tr("MER min (dB)")});
    LimitsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    LimitsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LimitsTable->setFixedHeight(LimitsTable->horizontalHeader()->sizeHint().height()
                                + 5 * LimitsTable->verticalHeader()->defaultSectionSize() + 4);
    limits->addWidget(LimitsTable);
    connect(LimitsTable, &QTableWidget::itemChanged, this, [this] { tableEdited(); });

    LimitsText = new QLabel(limitsBox);
    LimitsText->setObjectName(QStringLiteral("LimitsText"));
    LimitsText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LimitsText->setWordWrap(true);
    limits->addWidget(LimitsText);
    EditLimits = new QPushButton(tr("&Edit Limits..."), limitsBox);
    EditLimits->setObjectName(QStringLiteral("EditLimits"));
    EditLimits->setAutoDefault(false);
    EditLimits->setToolTip(QDir::toNativeSeparators(m_limitsPath));
    connect(EditLimits, &QPushButton::clicked, this, [this] { EditLimitsClick(); });
    limits->addWidget(EditLimits, 0, Qt::AlignLeft);
    layout->addWidget(limitsBox);
    connect(SaveSet, &QPushButton::clicked, this, [this] { SaveSetClick(); });
    connect(ExportLimits, &QPushButton::clicked, this, [this] { ExportLimitsClick(); });
    connect(ImportLimits, &QPushButton::clicked, this, [this] { ImportLimitsClick(); });
    connect(LimitSet, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            useLimitsFrom(QDir(LoggerReport::limitSetsFolder(m_limitsPath))
                              .filePath(LimitSet->itemText(index) + QStringLiteral(".ini")));
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&Write Report..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportDialog::reject);
    layout->addWidget(buttons);

    fillSets();
    reloadLimits();
    updateOk();
    fitTexts(this);
}

LoggerReport::TitleFields ReportDialog::fields() const
{
    LoggerReport::TitleFields fields;
    fields.title = Title->text().trimmed();
    fields.company = Company->text().trimmed();
    fields.technician = Technician->text().trimmed();
    fields.site = Site->text().trimmed();
    fields.date = Date->text().trimmed();
    fields.notes = Notes->toPlainText().trimmed();
    return fields;
}

bool ReportDialog::useMarked() const
{
    return Marked && Marked->isChecked();
}

bool ReportDialog::reloadLimits()
{
    QString error;
    LoggerReport::Limits limits;
    if (!LoggerReport::loadLimits(m_limitsPath, limits, &error)) {
        LimitsText->setText(error);
        return false;
    }
    m_limits = limits;
    fillTable();
    QStringList lines = LoggerReport::describeLimits(m_limits);
    if (lines.isEmpty())
        lines << tr("No limits set: no channel is judged.");
    LimitsText->setText(lines.join(QLatin1Char('\n')));
    return true;
}

void ReportDialog::updateOk()
{
    m_ok->setEnabled(m_tableValid && (!Files || useMarked() || !m_files.isEmpty()));
}

namespace {

// Which limit each cell of the table holds; none for the cells a kind does not have.
std::optional<double> LoggerReport::KindLimits::*cellLimit(int row, int column)
{
    using K = LoggerReport::KindLimits;
    static std::optional<double> K::*const analogue[]
        = {&K::levelMin, &K::levelMax, &K::cnMin, &K::vaMin, nullptr};
    static std::optional<double> K::*const digital[]
        = {&K::levelMin, &K::levelMax, nullptr, nullptr, &K::merMin};
    if (row < 0 || row >= 5)
        return nullptr;
    return column == 0 ? analogue[row] : digital[row];
}

QString limitText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 8) : QString();
}

} // namespace

void ReportDialog::fillTable()
{
    m_filling = true;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto *item = new QTableWidgetItem;
            const auto member = cellLimit(row, column);
            if (member) {
                const LoggerReport::KindLimits &kind
                    = column == 0 ? m_limits.analogue : m_limits.digital;
                item->setText(limitText(kind.*member));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().window());
            }
            LimitsTable->setItem(row, column, item);
        }
    }
    m_tableValid = true;
    m_filling = false;
    updateOk();
}

void ReportDialog::tableEdited()
{
    if (m_filling)
        return;
    LoggerReport::Limits limits;
    bool valid = true;
    m_filling = true;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            const auto member = cellLimit(row, column);
            QTableWidgetItem *item = LimitsTable->item(row, column);
            if (!member || !item)
                continue;
            // Either decimal separator is taken.
            const QString text = item->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = text.isEmpty();
            const double value = ok ? 0 : text.toDouble(&ok);
            const bool good = ok && std::isfinite(value);
            item->setForeground(good ? palette().text() : QBrush(Qt::red));
            valid = valid && good;
            LoggerReport::KindLimits &kind = column == 0 ? limits.analogue : limits.digital;
            if (good && !text.isEmpty())
                kind.*member = value;
        }
    }
    m_filling = false;
    m_tableValid = valid;
    updateOk();
    if (!valid) {
        LimitsText->setText(tr("A limit is not a number: correct it or empty its cell."));
        return;
    }
    m_limits = limits;
    // At once, so that the file and the table never differ.
    if (!LoggerReport::saveLimits(m_limitsPath, m_limits)) {
        LimitsText->setText(tr("The limits file %1 could not be written")
                                .arg(QDir::toNativeSeparators(m_limitsPath)));
        return;
    }
    QStringList lines = LoggerReport::describeLimits(m_limits);
    if (lines.isEmpty())
        lines << tr("No limits set: no channel is judged.");
    LimitsText->setText(lines.join(QLatin1Char('\n')));
}

void ReportDialog::fillSets()
{
    LimitSet->clear();
    //: The first entry of the list of named sets: the limits as they are now.
    LimitSet->addItem(tr("(current limits)"));
    LimitSet->addItems(LoggerReport::limitSetNames(m_limitsPath));
}

void ReportDialog::useLimitsFrom(const QString &path)
{
    LoggerReport::Limits limits;
    QString error;
    if (!QFileInfo::exists(path) || !LoggerReport::loadLimits(path, limits, &error)) {
        m_interaction.showMessage(
            tr("Report"),
            error.isEmpty()
                ? tr("The limits file %1 could not be read").arg(QDir::toNativeSeparators(path))
                : error,
            Interaction::Icon::Warning);
        return;
    }
    if (!LoggerReport::saveLimits(m_limitsPath, limits)) {
        m_interaction.showMessage(tr("Report"),
                                  tr("The limits file %1 could not be written")
                                      .arg(QDir::toNativeSeparators(m_limitsPath)),
                                  Interaction::Icon::Warning);
        return;
    }
    reloadLimits();
}

void ReportDialog::SaveSetClick()
{
    if (!m_tableValid)
        return;
    const QString folder = LoggerReport::limitSetsFolder(m_limitsPath);
    QDir().mkpath(folder);
    Interaction::FileDialog save;
    //: The file name chosen is the set's name.
    save.title = tr("Save the Limits as a Named Set");
    save.directory = folder;
    save.filter = tr("Limits Files") + QStringLiteral(" (*.ini)|*.ini");
    save.defaultExtension = QStringLiteral("ini");
    save.confirmOverwrite = true;
    const QString path = m_interaction.saveFile(save);
    if (path.isEmpty())
        return;
    if (!LoggerReport::saveLimits(path, m_limits)) {
        m_interaction.showMessage(
            tr("Report"),
            tr("The limits file %1 could not be written").arg(QDir::toNativeSeparators(path)),
            Interaction::Icon::Warning);
        return;
    }
    fillSets();
    LimitSet->setCurrentText(QFileInfo(path).completeBaseName());
}

void ReportDialog::ExportLimitsClick()
{
    if (!m_tableValid)
        return;
    Interaction::FileDialog save;
    save.title = tr("Export the Limits");
    save.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    save.fileName = LimitSet->currentIndex() > 0 ? LimitSet->currentText() + QStringLiteral(".ini")
                                                 : QStringLiteral("limits.ini");
    save.filter = tr("Limits Files") + QStringLiteral(" (*.ini)|*.ini");
    save.defaultExtension = QStringLiteral("ini");
    save.confirmOverwrite = true;
    const QString path = m_interaction.saveFile(save);
    if (!path.isEmpty() && !LoggerReport::saveLimits(path, m_limits))
        m_interaction.showMessage(
            tr("Report"),
            tr("The limits file %1 could not be written").arg(QDir::toNativeSeparators(path)),
            Interaction::Icon::Warning);
}

void ReportDialog::ImportLimitsClick()
{
    Interaction::FileDialog open;
    open.title = tr("Import Limits");
    open.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    open.filter = tr("Limits Files") + QStringLiteral(" (*.ini)|*.ini");
    const QString path = m_interaction.openFile(open);
    if (path.isEmpty())
        return;
    useLimitsFrom(path);
    // Kept among the sets under its own name, so it can be chosen again.
    LoggerReport::Limits imported;
    if (QFileInfo::exists(path) && LoggerReport::loadLimits(path, imported)) {
        const QString kept
            = QDir(LoggerReport::limitSetsFolder(m_limitsPath))
                  .filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".ini"));
        if (!WorkFiles::sameFolder(QFileInfo(path).absolutePath(),
                                   LoggerReport::limitSetsFolder(m_limitsPath))
            && LoggerReport::saveLimits(kept, imported)) {
            fillSets();
            LimitSet->setCurrentText(QFileInfo(path).completeBaseName());
        }
    }
}

void ReportDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Back from the editor: show the limits as they are now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        reloadLimits();
}

void ReportDialog::EditLimitsClick()
{
    // Made with the defaults first when missing, so there is something to edit.
    reloadLimits();
    if (!m_open(m_limitsPath))
        m_interaction.showMessage(
            tr("Report"),
            tr("No program opens the limits file %1; edit it with any text editor.")
                .arg(QDir::toNativeSeparators(m_limitsPath)),
            Interaction::Icon::Warning);
}

void ReportDialog::ChooseFilesClick()
{
    const QStringList chosen = m_chooseFiles();
    if (chosen.isEmpty())
        return;
    m_files = chosen;
    QStringList names;
    for (const QString &file : chosen)
        names << QFileInfo(file).fileName();
    FilesText->setText(names.join(QStringLiteral(", ")));
    FilesText->setToolTip(QDir::toNativeSeparators(chosen.join(QLatin1Char('\n'))));
    Files->setChecked(true);
    updateOk();
}

void ReportDialog::accept()
{
    if (!reloadLimits()) {
        m_interaction.showMessage(tr("Report"), LimitsText->text(), Interaction::Icon::Warning);
        return;
    }
    LoggerReport::saveFields(m_fieldsPath, fields());
    QDialog::accept();
}

QString askReportPath(AppContext &context, const ReportDialog &dialog, const QString &fallback)
{
    Interaction::FileDialog save;
    save.title = ReportDialog::tr("Write Report");
    const QString last = LoggerReport::lastReportFolder(dialog.fieldsPath());
    save.directory = !last.isEmpty() && QFileInfo(last).isDir()
        ? last
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    save.fileName = LoggerReport::reportFileName(dialog.fields(), QDate::currentDate(), fallback);
    save.filter = ReportDialog::tr("PDF Files") + QStringLiteral(" (*.pdf)|*.pdf");
    save.defaultExtension = QStringLiteral("pdf");
    save.confirmOverwrite = true;
    const QString path = context.interaction.saveFile(save);
    if (!path.isEmpty())
        LoggerReport::rememberReportFolder(dialog.fieldsPath(), QFileInfo(path).absolutePath());
    return path;
}

bool writeReportTold(AppContext &context, const ReportDialog &dialog, const QStringList &logPaths,
                     const QString &path)
{
    ReportPdf::Options options;
    options.creator = ReportPdf::programLine();
    options.pageSize = Printing::ReportPageSize();
    QString error;
    if (!ReportPdf::makeReport(logPaths, context.settings.ModelCode, dialog.limits(),
                               dialog.fields(), path, options, &error)) {
        context.interaction.showMessage(ReportDialog::tr("Report"), error,
                                        Interaction::Icon::Warning);
        return false;
    }
    context.interaction.showMessage(
        ReportDialog::tr("Report"),
        ReportDialog::tr("The report %1 was written.").arg(QDir::toNativeSeparators(path)),
        Interaction::Icon::Information);
    return true;
}
