// The firmware dialog: the firmware versions found for the model, and the upgrade.
#pragma once

#include "firmware/FirmwareUpgrade.h"
#include "transfer/JobCode.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TTransmit;
struct AppContext;

// "Upgrade Files": lists the firmware files of `ModelCode` in the firmware folder; "Upgrade" (or
// a double-click) upgrades the instrument with the selected one through the transfer window.
class TUpGradeFiles : public QDialog, private UpgradeView
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TUpGradeFiles)

public:
    explicit TUpGradeFiles(AppContext &app, QWidget *parent = nullptr);

    // Fills both lists for the current model: true when they hold a firmware file.
    bool FillVersionList();
    // Adds the entry of one firmware file (unless the model skips it) and selects it.
    void AddVersion(const QString &fileName);
    // "Upgrade" and a double-click on the list.
    void StartUpgrade();
    void EnviarClick() { StartUpgrade(); }
    void LlistatVersionsDblClick() { StartUpgrade(); }

    // The file name of each entry of LlistatVersions, in list order.
    const QStringList &entryFiles() const { return m_entryFiles; }

    // Tests may look at each transfer window before it runs.
    std::function<void(TTransmit &)> onTransmit;

    QLabel *Label1 = nullptr;
    QListWidget *LlistatVersions = nullptr;
    QPushButton *Enviar = nullptr;
    QPushButton *Close = nullptr;
    QCheckBox *DelChannels = nullptr;
    QLabel *Note = nullptr;
    QListWidget *LlistatFitxers = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    int runJob(JobCode code, const QString &path);

    // UpgradeView
    void setNote(const QString &text) override;
    void enableUpgrade(bool enabled) override;
    bool refillVersions() override { return FillVersionList(); }
    bool deleteChannelsPlan() const override;
    bool confirmDeletePlans(int plans) override;

    AppContext &m_app;
    QStringList m_entryFiles;
};

// "UpGrade Firmware": shows the dialog when the model has firmware files, otherwise -99.
void openUpgradeFiles(AppContext &app, QWidget *parent);
