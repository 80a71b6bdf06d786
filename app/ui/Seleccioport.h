// The General Settings dialog: port, rate and the program's folders.
#pragma once

#include "app/GeneralSettings.h"

#include <QCoreApplication>
#include <QDialog>

class Interaction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct RunSettings;

// "General Settings": the three working folders, written to "st.stg" on OK. The port group is
// kept hidden and disabled; the port is always the one the search found.
class TPortComunicacio : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TPortComunicacio)

public:
    TPortComunicacio(RunSettings &settings, Interaction &interaction, QWidget *parent = nullptr);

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

    GeneralSettings m_logic;
};
