// The channel plan group editor window: the library, the group, sending and receiving.
#pragma once

#include "plans/ChannelPlanGroup.h"
#include "plans/GroupTransfer.h"
#include "plans/ui/LibraryView.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct AppContext;

class TNewPlan : public QDialog, public LibraryView, private GroupTransferView
{
    Q_OBJECT
public:
    explicit TNewPlan(AppContext &context, QWidget *parent = nullptr);
    ~TNewPlan() override;

    // How a transfer job is run; by default in the transfer window, shown modally.
    void setJobRunner(GroupJobRunner runJob) { m_runJob = std::move(runJob); }
    // How a library plan goes to the trash: true when it went. By default the system's trash.
    void setMoveToTrash(std::function<bool(const QString &path)> moveToTrash)
    {
        m_moveToTrash = std::move(moveToTrash);
    }
    // How a finished job asks for the user's attention; by default the desktop's own alert.
    void setAlert(std::function<void(QWidget *window)> alert) { m_alert = std::move(alert); }

    const ChannelPlanGroup &group() const { return m_group; }
    bool isBusy() const { return m_transfer.busy(); }
    QString transmitPath() const { return m_transfer.transmitPath(); }

    // LibraryView
    void refreshLibraryList() override;
    void enableLibraryEdit() override;
    void updateLibraryButtons() override;

    // Handlers.
    void FormShow();
    void NovaLlibreriaClick();
    void EditarLlibreriaClick();
    void Button1Click(); // library "Delete"
    void SumaGroupClick(); // "<<"
    void SumaLlibreriaClick(); // ">>"
    void OpenGroupClick();
    void SaveGroupClick();
    void NewGroupClick();
    void EditarGroupClick();
    void EsborrarGroupClick();
    void RenameGroupClick();
    void TransmitGroupClick();
    void ReceiveGroupClick();

    QListWidget *LlistatLlibreria = nullptr;
    // Over the empty library: where the library folder is.
    QLabel *EmptyLibrary = nullptr;
    QPushButton *NovaLlibreria = nullptr;
    QPushButton *EditarLlibreria = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *SumaGroup = nullptr;
    QPushButton *SumaLlibreria = nullptr;
    QLineEdit *NomGroup = nullptr;
    QListWidget *LlistatCanalitzacio = nullptr;
    QPushButton *OpenGroup = nullptr;
    QPushButton *SaveGroup = nullptr;
    QPushButton *NewGroup = nullptr;
    QPushButton *EditarGroup = nullptr;
    QPushButton *EsborrarGroup = nullptr;
    QPushButton *RenameGroup = nullptr;
    QPushButton *TransmitGroup = nullptr;
    QPushButton *ReceiveGroup = nullptr;
    QLabel *Missatge = nullptr;

public Q_SLOTS:
    // Closing: the working copies go, unless a transfer still runs on them (then they go with
    // the window).
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showWhereTheLibraryIs();
    void FormCreate();
    // GroupTransferView
    void showStatus(const QString &text) override;
    void showGroupName(const QString &text) override;
    void enableGroupSet(bool enabled) override;
    void enableLibrarySet(bool enabled) override;
    void groupChanged() override;
    bool confirmPlanChange() override;

    // The group list shows the group's names, the given row selected (none when out of range).
    void showGroup(int selectedRow);
    QString selectedLibraryName() const;
    void openEditor(const QString &path);
    // Runs "Transmit" or "Receive" with the focus kept off every "Delete" button.
    void runKeepingFocus(QPushButton *start, const std::function<void()> &job);
    // Deletes the working copies unless a transfer still needs them.
    void closeGroup();
    // Received plans the library does not hold: copied there, dropped or the close cancelled,
    // as the user chooses. False when the window is to stay open.
    bool keepReceivedPlans();

    AppContext &m_context;
    ChannelPlanGroup m_group;
    GroupJobRunner m_runJob;
    std::function<bool(const QString &path)> m_moveToTrash;
    std::function<void(QWidget *window)> m_alert;
    GroupTransfer m_transfer;
};
