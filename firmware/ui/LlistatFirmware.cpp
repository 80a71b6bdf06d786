// The firmware dialog: the firmware versions found for the model, and the upgrade.
#include "firmware/ui/LlistatFirmware.h"

#include "base/Interaction.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

// Every widget is a child placed at fixed coordinates, so Qt deletes them with the dialog and the
// window size below must stay fixed to match.
TUpGradeFiles::TUpGradeFiles(AppContext &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("UpGradeFiles"));
    setWindowTitle(tr("Upgrade Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(321, 282);
    Look::dressWindow(this, Look::kPanelColour);

    Label1 = new QLabel(tr("Firmware Files:"), this);
    Label1->move(10, 8);
    Label1->adjustSize();

    LlistatVersions = new QListWidget(this);
    LlistatVersions->setObjectName(QStringLiteral("LlistatVersions"));
    LlistatVersions->setGeometry(10, 26, 301, 140);
    // A double-click takes the same path as the "Upgrade" button, guards included.
    connect(LlistatVersions, &QListWidget::itemDoubleClicked, this,
            [this] { LlistatVersionsDblClick(); });

    DelChannels = new QCheckBox(tr("&Delete Channels Plan"), this);
    DelChannels->setObjectName(QStringLiteral("DelChannels"));
    DelChannels->setGeometry(10, 176, 200, 22);

    Enviar = new QPushButton(tr("&Upgrade"), this);
    Enviar->setObjectName(QStringLiteral("Enviar"));
    Enviar->setGeometry(236, 174, 75, 25);
    // Enter must not start an erase: no button here is the default, not even the focused one.
    Enviar->setAutoDefault(false);
    Enviar->setToolTip(tr("Write the selected version into the meter"));
    DelChannels->setToolTip(tr("Erase the meter's channel plans with the upgrade"));
    connect(Enviar, &QPushButton::clicked, this, [this] { EnviarClick(); });
    // A way out besides the title bar's cross, which not every desktop draws.
    Close = new QPushButton(tr("&Close"), this);
    Close->setObjectName(QStringLiteral("Close"));
    Close->setGeometry(236, 206, 75, 25);
    Close->setAutoDefault(false);
    Close->setToolTip(tr("Close this window"));
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);

    auto *notePanel = new QFrame(this);
    notePanel->setFrameShape(QFrame::Panel);
    notePanel->setFrameShadow(QFrame::Sunken);
    notePanel->setGeometry(6, 246, 309, 28);
    Note = new QLabel(notePanel);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setGeometry(6, 4, 297, 20);

    // The hidden list holds the raw names from listFiles; FillVersionList walks it to build the
    // visible entries.
    LlistatFitxers = new QListWidget(this);
    LlistatFitxers->setObjectName(QStringLiteral("LlistatFitxers"));
    LlistatFitxers->hide();

    // Runs last, once every widget has its text and geometry.
    fitTexts(this);
}

// Rebuilds everything from the folder on each call; m_entryFiles is cleared together with
// LlistatVersions so that row i keeps naming file i.
bool TUpGradeFiles::FillVersionList()
{
    const int model = m_app.settings.ModelCode;
    LlistatFitxers->clear();
    LlistatFitxers->addItems(Firmware::listFiles(m_app.settings.VersionDirectory, model));
    LlistatVersions->clear();
    m_entryFiles.clear();
    for (int i = 0; i < LlistatFitxers->count(); ++i)
        AddVersion(LlistatFitxers->item(i)->text());
    // A list of skipped files only would open an empty dialog: it counts as none.
    return LlistatVersions->count() > 0;
}

void TUpGradeFiles::AddVersion(const QString &fileName)
{
    const QString entry = Firmware::versionEntry(m_app.settings.ModelCode, fileName);
    if (entry.isEmpty())
        return;
    LlistatVersions->addItem(entry);
    // Each entry keeps its own file: a skipped file must not shift the entries onto others.
    m_entryFiles.append(fileName);
    // Each added entry becomes current, so after a fill the last entry is selected.
    LlistatVersions->setCurrentRow(LlistatVersions->count() - 1);
}

void TUpGradeFiles::StartUpgrade()
{
    const int row = LlistatVersions->currentRow();
    // A disabled button means an upgrade is running or no files exist, so a double-click then does
    // nothing; row -1 means nothing is selected.
    if (!Enviar->isEnabled() || row < 0 || row >= m_entryFiles.size())
        return;
    // The path comes from the entry's own file name, not from the list text, which is a version
    // label.
    const QString path = QDir(m_app.settings.VersionDirectory).filePath(m_entryFiles.at(row));
    // runUpgrade drives the steps and calls back into this dialog through UpgradeView and through
    // runJob for each transfer job.
    runUpgrade(m_app, *this, path,
               [this](JobCode code, const QString &file) { return runJob(code, file); });
}

int TUpGradeFiles::runJob(JobCode code, const QString &path)
{
    // Each job runs in a transfer window with this dialog as parent; the window gets the checkbox
    // first, then the test hook sees it.
    return TTransmit::RunJob(m_app, this, code, path, 0, [this](TTransmit &transmit) {
        transmit.SetDeleteChannelsBox(DelChannels);
        if (onTransmit)
            onTransmit(transmit);
    });
}

void TUpGradeFiles::setNote(const QString &text)
{
    Note->setText(text);
}

void TUpGradeFiles::enableUpgrade(bool enabled)
{
    Enviar->setEnabled(enabled);
}

bool TUpGradeFiles::deleteChannelsPlan() const
{
    return DelChannels->isChecked();
}

// plans is -1 when the meter's count is unknown, so that text omits the number.
bool TUpGradeFiles::confirmDeletePlans(int plans)
{
    QString text;
    if (plans >= 0)
        //: Asked before an upgrade with "Delete Channels Plan" ticked; %1 is how many plans the
        //: meter holds now.
        text = tr("\"Delete Channels Plan\" is ticked: the upgrade erases every channel plan "
                  "stored in the meter (%1 now). They cannot be got back unless you received "
                  "them first.\n\nUpgrade all the same?")
                   .arg(plans);
    else
        text = tr("\"Delete Channels Plan\" is ticked: the upgrade erases every channel plan "
                  "stored in the meter. They cannot be got back unless you received them "
                  "first.\n\nUpgrade all the same?");
    // Cancel is the default button, so Enter does not confirm the erase.
    return m_app.interaction.ask(windowTitle(), text,
                                 Interaction::Buttons::OkCancelDefaultCancel,
                                 Interaction::Icon::Warning)
           == Interaction::Answer::Ok;
}

void TUpGradeFiles::FormShow()
{
    LlistatFitxers->hide();
    // The status is reset each time the dialog is shown from code.
    Note->setText(QCoreApplication::translate("FirmwareUpgrade", "Status : Ready"));
    if (FillVersionList()) {
        LlistatVersions->setCurrentRow(LlistatVersions->count() - 1);
        return;
    }
    // With no entries the user is told, and both the list and the button are disabled so nothing
    // can start.
    m_app.messages.ShowMessageCode(ResultCode::NoUpgradeFiles);
    LlistatVersions->setEnabled(false);
    Enviar->setEnabled(false);
}

void TUpGradeFiles::showEvent(QShowEvent *event)
{
    // Centres the dialog on the primary screen; without a screen it stays where Qt put it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Only shows caused by the program refill the list; spontaneous ones from the window system
    // leave it as it is.
    if (!event->spontaneous())
        FormShow();
}

void openUpgradeFiles(AppContext &app, QWidget *parent)
{
    TUpGradeFiles dialog(app, parent);
    // Filling before exec lets an empty folder give the message without opening the dialog;
    // FormShow fills the list again once it is shown.
    if (dialog.FillVersionList())
        dialog.exec();
    else
        app.messages.ShowMessageCode(ResultCode::NoUpgradeFiles);
}
