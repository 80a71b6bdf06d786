#include "loggers/ui/ReportDialog.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "link/WorkFiles.h"
#include "loggers/ui/ReportPdf.h"

#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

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
    LimitsText = new QLabel(limitsBox);
    LimitsText->setObjectName(QStringLiteral("LimitsText"));
    LimitsText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    limits->addWidget(LimitsText);
    EditLimits = new QPushButton(tr("&Edit Limits..."), limitsBox);
    EditLimits->setObjectName(QStringLiteral("EditLimits"));
    EditLimits->setAutoDefault(false);
    EditLimits->setToolTip(QDir::toNativeSeparators(m_limitsPath));
    connect(EditLimits, &QPushButton::clicked, this, [this] { EditLimitsClick(); });
    limits->addWidget(EditLimits, 0, Qt::AlignLeft);
    layout->addWidget(limitsBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&Write Report..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportDialog::reject);
    layout->addWidget(buttons);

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
    QStringList lines = LoggerReport::describeLimits(m_limits);
    if (lines.isEmpty())
        lines << tr("No limits set: no channel is judged.");
    LimitsText->setText(lines.join(QLatin1Char('\n')));
    return true;
}

void ReportDialog::updateOk()
{
    m_ok->setEnabled(!Files || useMarked() || !m_files.isEmpty());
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
    options.pageSize = ReportPdf::defaultPageSize();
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
