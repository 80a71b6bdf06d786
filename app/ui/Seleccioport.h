// The General Settings dialog: port, rate and the program's folders.
#pragma once

#include "app/GeneralSettings.h"

#include <QCoreApplication>
#include <QDialog>

class Interaction;
class PortMap;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct RunSettings;

// "General Settings": the port and the three working folders, written to "st.stg" on OK. The
// port is chosen among the ports the system lists now (and the one in use), so an adapter the
// search passes over, or one of several meters, can be chosen without editing the file.
class TPortComunicacio : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TPortComunicacio)

public:
    // Without `ports` the port in use is the only choice.
    TPortComunicacio(RunSettings &settings, Interaction &interaction,
                     const PortMap *ports = nullptr, QWidget *parent = nullptr);

    void CanviChannelPlanClick() { changeClick(GeneralSettings::ChannelPlanFiles); }
    void CanviFirmwareClick() { changeClick(GeneralSettings::FirmwareFiles); }
    void CanviTemporalClick() { changeClick(GeneralSettings::TemporaryFiles); }
    void OKClick();

    QLineEdit *Directory1 = nullptr;
    QLineEdit *Directory2 = nullptr;
    QLineEdit *Directory3 = nullptr;
    QPushButton *CanviChannelPlan = nullptr;
    QPushButton *CanviFirmware = nullptr;
    QPushButton *CanviTemporal = nullptr;
    QGroupBox *GroupPort = nullptr;
    QComboBox *ComboPort = nullptr;
    QComboBox *ComboLanguage = nullptr; // System, English, Español, Català
    // The measurement catalogue: record received loggers, by whom, into which catalogue.
    QCheckBox *RecordLoggers = nullptr;
    QLineEdit *Technician = nullptr;
    QLineEdit *CatalogueUrl = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Cancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *edit(GeneralSettings::Group group) const;
    void changeClick(GeneralSettings::Group group);
    void takeEdits();
    void showEdits();
    void fillPorts(const PortMap *ports);

    GeneralSettings m_logic;
};
