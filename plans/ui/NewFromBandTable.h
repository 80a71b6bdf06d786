// The dialog that makes a new channel plan from the published band tables.
#pragma once

#include "plans/BandTables.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct AppContext;

// The tables with a channel range each, analogue or digital, and the digital channels' receiver
// settings. "Fill Plan" makes the plan, never of more channels than a plan holds.
class TNewFromBandTable : public QDialog
{
    Q_OBJECT
public:
    explicit TNewFromBandTable(AppContext &context, QWidget *parent = nullptr);

    // Chooses a table's range as the user would (by channel number or name); false when the
    // table or a channel is not there.
    bool chooseRange(const QString &tableId, const QString &from, const QString &to);
    void setDigital(bool digital);
    void setSettings(const BandTables::Settings &settings);

    QList<BandTables::Range> ranges() const;
    bool isDigital() const;
    BandTables::Settings settings() const;
    // How many channels the chosen ranges hold.
    int channelCount() const;
    // The plan made by "Fill Plan".
    const ::ChannelPlan &plan() const { return m_plan; }

    QTableWidget *tables() const { return Tables; }

public Q_SLOTS:
    void accept() override;

private:
    void updateCount();
    void updateDigitalSettings();
    QComboBox *rangeBox(int row, int column) const;

    AppContext &m_context;
    QTableWidget *Tables;
    QRadioButton *Analog;
    QRadioButton *Digital;
    QLineEdit *Bandwidth;
    QLineEdit *SymbolRate;
    QComboBox *Modulation;
    QComboBox *Annex;
    QComboBox *Attenuator;
    QLabel *Count;
    QPushButton *FillPlan;
    ::ChannelPlan m_plan;
};
