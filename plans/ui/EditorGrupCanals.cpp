// The channel plan group editor window: the library, the group, sending and receiving.
#include "plans/ui/EditorGrupCanals.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/GrowingWindow.h"
#include "base/ui/Look.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "plans/Ch6File.h"
#include "plans/ui/ChannelPlanAlert.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The folder a path names, comparable whatever its separators or a trailing separator.
QString folderOf(const QString &path)
{
    return QFileInfo(QDir::fromNativeSeparators(path)).absoluteDir().absolutePath();
}

QString cleanFolder(const QString &folder)
{
    return QDir(QDir::fromNativeSeparators(folder)).absolutePath();
}

QString warningTitle()
{
    return TNewPlan::tr("Warning");
}

} // namespace

TNewPlan::TNewPlan(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_group(context.settings)
    , m_runJob([this](JobCode code, const QString &path, int planIndex) {
        return TTransmit::RunJob(m_context, this, code, path,
                                 code == JobCode::ReceivePlan ? planIndex : 0);
    })
    , m_moveToTrash(WorkFiles::moveToTrash)
    , m_alert([](QWidget *window) { QApplication::alert(window); })
    , m_transfer(
          context.port, context.settings, context.messages, m_group, *this,
          [this](JobCode code, const QString &path, int planIndex) {
              return m_runJob(code, path, planIndex);
          },
          [this] {
              // Let the status line show before the meter is asked.
              repaint();
              pumpIfSet(m_context.pump);
          })
{
    FormCreate();
}

TNewPlan::~TNewPlan()
{
    closeGroup();
}

void TNewPlan::FormCreate()
{
    setObjectName(QStringLiteral("NewPlan"));
    setWindowTitle(tr("Channel Plan Group"));
    resize(552, 366);
    Look::dressWindow(this, Look::kPanelColour);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const auto label = [this](const QString &text, int x, int y) {
        auto *caption = new QLabel(text, this);
        caption->setFont(Look::boldFont());
        caption->move(x, y);
        caption->adjustSize();
    };
    const auto button = [this](const QString &text, const char *name, const QRect &geometry,
                               void (TNewPlan::*handler)()) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setGeometry(geometry);
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, handler);
        return push;
    };
    const auto list = [this](const char *name, const QRect &geometry) {
        auto *box = new QListWidget(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        box->setSelectionMode(QAbstractItemView::SingleSelection);
        return box;
    };

    // The group on the left.
    label(tr("Channel Plan Group"), 12, 8);
    NomGroup = new QLineEdit(this);
    NomGroup->setObjectName(QStringLiteral("NomGroup"));
    NomGroup->setGeometry(12, 26, 180, 22);
    NomGroup->setReadOnly(true);
    LlistatCanalitzacio = list("LlistatCanalitzacio", QRect(12, 54, 180, 264));
    connect(LlistatCanalitzacio, &QListWidget::itemDoubleClicked, this,
            &TNewPlan::EditarGroupClick);

    const int x = 200;
    OpenGroup = button(tr("&Open"), "OpenGroup", QRect(x, 26, 76, 26), &TNewPlan::OpenGroupClick);
    SaveGroup = button(tr("&Save"), "SaveGroup", QRect(x, 56, 76, 26), &TNewPlan::SaveGroupClick);
    NewGroup = button(tr("&New"), "NewGroup", QRect(x, 86, 76, 26), &TNewPlan::NewGroupClick);
    EditarGroup
        = button(tr("&Edit"), "EditarGroup", QRect(x, 126, 76, 26), &TNewPlan::EditarGroupClick);
    EsborrarGroup = button(tr("&Delete"), "EsborrarGroup", QRect(x, 156, 76, 26),
                           &TNewPlan::EsborrarGroupClick);
    RenameGroup
        = button(tr("&Rename"), "RenameGroup", QRect(x, 186, 76, 26), &TNewPlan::RenameGroupClick);
    TransmitGroup = button(tr("&Transmit"), "TransmitGroup", QRect(x, 252, 76, 30),
                           &TNewPlan::TransmitGroupClick);
    ReceiveGroup = button(tr("Re&ceive"), "ReceiveGroup", QRect(x, 288, 76, 30),
                          &TNewPlan::ReceiveGroupClick);

    // Between the two lists, the arrows that carry plans from one to the other.
    SumaGroup = button(QStringLiteral("<<"), "SumaGroup", QRect(290, 130, 48, 28),
                       &TNewPlan::SumaGroupClick);
    SumaLlibreria = button(QStringLiteral(">>"), "SumaLlibreria", QRect(290, 166, 48, 28),
                           &TNewPlan::SumaLlibreriaClick);

    // The library on the right.
    label(tr("Channel Plan Library"), 352, 8);
    LlistatLlibreria = list("LlistatLlibreria", QRect(352, 26, 188, 254));
    connect(LlistatLlibreria, &QListWidget::itemDoubleClicked, this,
            &TNewPlan::EditarLlibreriaClick);
    //: The library's buttons: their accelerators differ from the group's "&New", "&Edit",
    //: "&Delete" in the same window.
    NovaLlibreria = button(tr("Ne&w"), "NovaLlibreria", QRect(352, 288, 60, 30),
                           &TNewPlan::NovaLlibreriaClick);
    EditarLlibreria = button(tr("Ed&it"), "EditarLlibreria", QRect(416, 288, 60, 30),
                             &TNewPlan::EditarLlibreriaClick);
    Button1 = button(tr("De&lete"), "Button1", QRect(480, 288, 60, 30), &TNewPlan::Button1Click);

    const std::pair<QPushButton *, QString> tips[] = {
        {OpenGroup, tr("Open a group file (.tx6)")},
        {SaveGroup, tr("Save the group as a .tx6 file")},
        {NewGroup, tr("Start an empty group")},
        {EditarGroup, tr("Edit the selected plan of the group")},
        {EsborrarGroup, tr("Take the selected plan out of the group")},
        {RenameGroup, tr("Rename the selected plan of the group")},
        {TransmitGroup, tr("Send the group's plans to the meter")},
        {ReceiveGroup, tr("Replace the group with the meter's plans")},
        {SumaGroup, tr("Copy the selected library plan into the group")},
        {SumaLlibreria, tr("Copy the selected group plan into the library")},
        {NovaLlibreria, tr("Make a new plan in the library")},
        {EditarLlibreria, tr("Edit the selected library plan")},
        {Button1, tr("Move the selected library plan to the trash")},
    };
    for (const auto &[push, tip] : tips)
        push->setToolTip(tip);

    Missatge = new QLabel(GroupTransfer::readyStatus(), this);
    Missatge->setObjectName(QStringLiteral("Missatge"));
    Missatge->setGeometry(12, 330, 528, 24);
    Missatge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Missatge->setIndent(6);

    // A translation may be longer than the text the window was laid out for; the window's first
    // size, which GrowingWindow keeps as its least, must hold it.
    fitTexts(this);

    // The two lists share the room the window grows by; the group's buttons keep beside its
    // list, the arrows between the lists, the library's buttons under its list.
    auto *growing = new GrowingWindow(this);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->x() >= x)
            growing->follow(child, {0.5, 0, 0, 0});
    }
    growing->follow(NomGroup, {0, 0, 0.5, 0});
    growing->follow(LlistatCanalitzacio, {0, 0, 0.5, 1});
    for (QWidget *bottom : {TransmitGroup, ReceiveGroup})
        growing->follow(bottom, {0.5, 1, 0, 0});
    for (QWidget *arrow : {SumaGroup, SumaLlibreria})
        growing->follow(arrow, {0.5, 0.5, 0, 0});
    growing->follow(LlistatLlibreria, {0.5, 0, 0.5, 1});
    for (QWidget *library : {NovaLlibreria, EditarLlibreria, Button1})
        growing->follow(library, {1, 1, 0, 0});
    growing->follow(Missatge, {0, 1, 1, 0});
}

void TNewPlan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TNewPlan::FormShow()
{
    showStatus(GroupTransfer::readyStatus());
    m_group.clear();
    showGroup(-1);
    refreshLibraryList();
    NomGroup->clear();
    enableGroupSet(false);
    enableLibrarySet(true);
    updateLibraryButtons();
}

void TNewPlan::done(int result)
{
    if (!keepReceivedPlans())
        return;
    closeGroup();
    QDialog::done(result);
}

bool TNewPlan::keepReceivedPlans()
{
    if (m_transfer.busy())
        return true;
    const QStringList unkept = m_group.receivedNotInLibrary();
    if (unkept.isEmpty())
        return true;
    //: Asked when the group editor closes: %1 the plans received from the meter ("c21.ch6,
    //: tv2.ch6"), %2 the library folder.
    const auto answer = m_context.interaction.ask(
        windowTitle(),
        tr("Channel plans received from the meter are not in the library: %1.\n\nCopy them "
           "into the library (%2) before closing? Discard drops them.")
            .arg(unkept.join(QStringLiteral(", ")),
                 QDir::toNativeSeparators(m_context.settings.ChannelDirectory)),
        Interaction::Buttons::SaveDiscardCancel, Interaction::Icon::Question);
    if (answer == Interaction::Answer::Discard)
        return true;
    if (answer != Interaction::Answer::Save)
        return false;
    for (const QString &name : unkept) {
        if (m_group.keepInLibrary(name).isEmpty()) {
            m_context.messages.ShowMessageWithLine(
                ResultCode::UnableToSaveFile,
                QDir::toNativeSeparators(m_group.workingCopyPath(name)));
            refreshLibraryList();
            return false;
        }
    }
    refreshLibraryList();
    return true;
}

void TNewPlan::closeGroup()
{
    if (m_transfer.busy())
        return;
    m_group.clear();
    showGroup(-1);
}

// --- the lists ----------------------------------------------------------------------------------

void TNewPlan::refreshLibraryList()
{
    const QString selected = selectedLibraryName();
    LlistatLlibreria->clear();
    LlistatLlibreria->addItems(m_group.libraryNames());
    showWhereTheLibraryIs();
    const auto found = LlistatLlibreria->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        LlistatLlibreria->setCurrentItem(found.first());
}

void TNewPlan::showWhereTheLibraryIs()
{
    if (!EmptyLibrary) {
        EmptyLibrary = new QLabel(LlistatLlibreria->viewport());
        EmptyLibrary->setObjectName(QStringLiteral("EmptyLibrary"));
        EmptyLibrary->setWordWrap(true);
        EmptyLibrary->setAlignment(Qt::AlignCenter);
        EmptyLibrary->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (new QVBoxLayout(LlistatLlibreria->viewport()))->addWidget(EmptyLibrary);
    }
    //: Shown in the empty library list: %1 is the library folder.
    EmptyLibrary->setText(tr("No channel plans yet. The library is the folder\n%1")
                              .arg(QDir::toNativeSeparators(m_context.settings.ChannelDirectory)));
    EmptyLibrary->setVisible(LlistatLlibreria->count() == 0);
}

void TNewPlan::enableLibraryEdit()
{
    EditarLlibreria->setEnabled(true);
}

void TNewPlan::updateLibraryButtons()
{
    if (LlistatLlibreria->count() == 0) {
        SumaGroup->setEnabled(false);
        EditarLlibreria->setEnabled(false);
    } else {
        LlistatLlibreria->setCurrentRow(0);
        // A first plan made in the editor can go into the group at once.
        SumaGroup->setEnabled(OpenGroup->isEnabled());
    }
}

QString TNewPlan::selectedLibraryName() const
{
    const QListWidgetItem *item = LlistatLlibreria->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TNewPlan::showGroup(int selectedRow)
{
    LlistatCanalitzacio->clear();
    LlistatCanalitzacio->addItems(m_group.names());
    if (selectedRow >= 0 && selectedRow < LlistatCanalitzacio->count())
        LlistatCanalitzacio->setCurrentRow(selectedRow);
}

void TNewPlan::groupChanged()
{
    showGroup(m_group.size() - 1);
}

void TNewPlan::enableGroupSet(bool enabled)
{
    for (QWidget *control :
         {static_cast<QWidget *>(SaveGroup), static_cast<QWidget *>(NewGroup),
          static_cast<QWidget *>(EditarGroup), static_cast<QWidget *>(EsborrarGroup),
          static_cast<QWidget *>(RenameGroup), static_cast<QWidget *>(TransmitGroup),
          static_cast<QWidget *>(SumaLlibreria)})
        control->setEnabled(enabled);
}

void TNewPlan::enableLibrarySet(bool enabled)
{
    for (QWidget *control :
         {static_cast<QWidget *>(LlistatCanalitzacio), static_cast<QWidget *>(LlistatLlibreria),
          static_cast<QWidget *>(NovaLlibreria), static_cast<QWidget *>(EditarLlibreria),
          static_cast<QWidget *>(SumaGroup), static_cast<QWidget *>(OpenGroup),
          static_cast<QWidget *>(ReceiveGroup)})
        control->setEnabled(enabled);
}

void TNewPlan::showStatus(const QString &text)
{
    Missatge->setText(text);
}

void TNewPlan::showGroupName(const QString &text)
{
    NomGroup->setText(text);
}

// --- the library commands -----------------------------------------------------------------------

void TNewPlan::openEditor(const QString &path)
{
    TChannelPlan editor(m_context, this, this);
    if (path.isEmpty())
        editor.openNewPlan();
    else
        editor.openFile(path);
    editor.exec();
}

void TNewPlan::NovaLlibreriaClick()
{
    openEditor(QString());
}

void TNewPlan::EditarLlibreriaClick()
{
    const QString name = selectedLibraryName();
    if (name.isEmpty())
        return;
    const QString path = m_group.libraryPath(name);
    if (Ch6File::isChannelPlanFile(path))
        openEditor(path);
    else
        m_context.messages.ShowMessageCode(ResultCode::IncorrectFileFormat);
}

void TNewPlan::Button1Click()
{
    const QString name = selectedLibraryName();
    if (LlistatLlibreria->count() == 0 || name.isEmpty())
        return;
    // One press must not lose a plan for good: it goes to the trash, and where there is none
    // the user is asked first.
    const QString path = m_group.libraryPath(name);
    if (m_moveToTrash(path)) {
        //: %1 is the plan's file name.
        showStatus(tr("Status : %1 moved to the trash").arg(name));
    } else {
        if (m_context.interaction.ask(
                warningTitle(), tr("There is no trash for %1 here. Delete it for good?").arg(name),
                Interaction::Buttons::OkCancel, Interaction::Icon::Warning)
            != Interaction::Answer::Ok)
            return;
        if (!QFile::remove(path)) {
            showStatus(tr("Status : %1 could not be deleted").arg(name));
            refreshLibraryList();
            return;
        }
        showStatus(tr("Status : %1 deleted").arg(name));
    }
    delete LlistatLlibreria->takeItem(LlistatLlibreria->currentRow());
    if (LlistatLlibreria->count() > 0)
        LlistatLlibreria->setCurrentRow(LlistatLlibreria->count() - 1);
    else
        EditarLlibreria->setEnabled(false);
    refreshLibraryList();
}

// --- the group commands -------------------------------------------------------------------------

void TNewPlan::SumaGroupClick()
{
    if (m_group.size() >= kMaxGroupPlans) {
        m_context.messages.ShowMessageCode(ResultCode::TooManyPlans);
        return;
    }
    const QString name = selectedLibraryName();
    if (LlistatLlibreria->count() == 0 || name.isEmpty() || m_group.contains(name))
        return;
    if (!Ch6File::isChannelPlanFile(m_group.libraryPath(name))) {
        m_context.messages.ShowMessageCode(ResultCode::IncorrectFileFormat);
        return;
    }
    m_group.addLibraryPlan(name);
    enableGroupSet(true);
    showGroup(m_group.size() - 1);
}

void TNewPlan::SumaLlibreriaClick()
{
    const int row = LlistatCanalitzacio->currentRow();
    if (row < 0 || row >= m_group.size())
        return;
    const QString name = m_group.names().at(row);
    const bool exists = !LlistatLlibreria->findItems(name, Qt::MatchExactly).isEmpty();
    //: The plan is already in the library: replace it there?
    const QString replace = tr("Library already exits.Save Anyway?");
    //: Copy the group's plan into the library?
    const QString add = tr("Do you wish to add channel Plan?");
    const QString question = exists ? replace : add;
    if (m_context.interaction.ask(warningTitle(), question, Interaction::Buttons::OkCancel,
                                  Interaction::Icon::Warning)
        != Interaction::Answer::Ok)
        return;
    QDir().mkpath(m_context.settings.ChannelDirectory);
    copyTextFile(m_group.workingCopyPath(name), m_group.libraryPath(name));
    refreshLibraryList();
    if (LlistatLlibreria->currentRow() < 0)
        LlistatLlibreria->setCurrentRow(0);
    // The library may have been empty until now.
    SumaGroup->setEnabled(true);
    EditarLlibreria->setEnabled(true);
}

void TNewPlan::EditarGroupClick()
{
    const int row = LlistatCanalitzacio->currentRow();
    if (m_group.isEmpty() || row < 0 || row >= m_group.size())
        return;
    const QString path = m_group.workingCopyPath(m_group.names().at(row));
    if (Ch6File::isChannelPlanFile(path))
        openEditor(path);
    else
        m_context.messages.ShowMessageCode(ResultCode::IncorrectFileFormat);
}

void TNewPlan::EsborrarGroupClick()
{
    const int row = LlistatCanalitzacio->currentRow();
    if (m_group.isEmpty() || row < 0 || row >= m_group.size())
        return;
    m_group.removePlan(row);
    showGroup(m_group.size() - 1);
    if (m_group.isEmpty()) {
        NomGroup->clear();
        enableGroupSet(false);
    }
}

void TNewPlan::RenameGroupClick()
{
    const int row = LlistatCanalitzacio->currentRow();
    if (row < 0 || row >= m_group.size())
        return;
    Interaction::FileDialog dialog;
    dialog.title = tr("Save a Channel Plan");
    dialog.directory = m_context.settings.TempDirectory;
    dialog.filter = QStringLiteral("*.ch6");
    dialog.defaultExtension = QStringLiteral("ch6");
    dialog.confirmOverwrite = true;
    const QString target = m_context.interaction.saveFile(dialog);
    if (target.isEmpty())
        return;
    // A working copy lives in the working folder; one elsewhere would be lost to the group.
    if (folderOf(target) != cleanFolder(m_context.settings.TempDirectory)) {
        m_context.messages.ShowMessageCode(ResultCode::FileNameNotFound);
        return;
    }
    if (m_group.renamePlan(row, target))
        showGroup(m_group.size() - 1);
}

void TNewPlan::NewGroupClick()
{
    //: "New" of the group: the group's plans are taken out of it.
    if (m_context.interaction.ask(warningTitle(), tr("Do you want erase channel plan selected?"),
                                  Interaction::Buttons::OkCancel, Interaction::Icon::Warning)
        != Interaction::Answer::Ok)
        return;
    m_group.clear();
    showGroup(-1);
    NomGroup->clear();
    enableGroupSet(false);
}

void TNewPlan::OpenGroupClick()
{
    Interaction::FileDialog dialog;
    dialog.title = tr("Open a Channel Plan Group");
    dialog.directory = m_context.settings.ChannelDirectory;
    dialog.fileName = QStringLiteral("*.tx6");
    dialog.filter = QStringLiteral("*.tx6");
    dialog.defaultExtension = QStringLiteral("tx6");
    dialog.mustExist = true;
    const QString path = m_context.interaction.openFile(dialog);
    if (path.isEmpty())
        return;
    QString groupName;
    const int result = m_group.readGroupFile(path, m_group.libraryNames(), groupName);
    if (result != 0) {
        // The group was cleared by the file; what it held so far is shown.
        NomGroup->setText(result == 1 ? groupName : QString());
        showGroup(m_group.size() - 1);
        enableGroupSet(result == 1);
    }
    m_context.messages.ShowMessageCode(result);
}

void TNewPlan::SaveGroupClick()
{
    Interaction::FileDialog dialog;
    dialog.title = tr("Save a Channel Plan Group");
    dialog.directory = m_context.settings.TempDirectory;
    dialog.filter = QStringLiteral("*.tx6");
    dialog.defaultExtension = QStringLiteral("tx6");
    dialog.confirmOverwrite = true;
    const QString path = m_context.interaction.saveFile(dialog);
    if (path.isEmpty())
        return;
    if (m_group.writeGroupFile(path) == 1)
        NomGroup->setText(QFileInfo(QDir::fromNativeSeparators(path)).fileName().toLower());
}

// --- to and from the meter ----------------------------------------------------------------------

bool TNewPlan::confirmPlanChange()
{
    TChannelPlanAlert alert(this);
    return alert.exec() == QDialog::Accepted;
}

void TNewPlan::runKeepingFocus(QPushButton *start, const std::function<void()> &job)
{
    // A job disables the buttons it does not need, and the focus moves on from a disabled one,
    // as far as the library's "Delete" if nothing stops it: the next Space would delete a plan.
    // It waits on the read-only group name and comes back to the button that started the job.
    NomGroup->setFocus();
    job();
    if (start->isEnabled())
        start->setFocus();
}

void TNewPlan::TransmitGroupClick()
{
    runKeepingFocus(TransmitGroup, [this] {
        if (m_transfer.Transmit() != 0)
            return;
        // A send takes minutes: the user may be elsewhere when it ends.
        showStatus(tr("Channel plans sent"));
        if (!isActiveWindow())
            m_alert(this);
    });
}

void TNewPlan::ReceiveGroupClick()
{
    runKeepingFocus(ReceiveGroup, [this] {
        if (m_transfer.Receive() < 0)
            return;
        const int count = LlistatCanalitzacio->count();
        const QString folder = QDir::toNativeSeparators(m_context.settings.TempDirectory);
        // One text for one plan and one for more, so that each language words its own plural.
        //: %1 is the number of plans (1), %2 the working folder.
        const QString one = tr("%1 channel plan received into %2");
        //: %1 is the number of plans (not 1), %2 the working folder.
        const QString more = tr("%1 channel plans received into %2");
        showStatus((count == 1 ? one : more).arg(count).arg(folder));
        if (!isActiveWindow())
            m_alert(this);
    });
}
