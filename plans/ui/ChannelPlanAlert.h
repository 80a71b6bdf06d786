#pragma once

#include <QDialog>

class QPushButton;

// The warning shown before a group goes to the meter: its dataloggers are erased and it restarts.
// OK accepts, Cancel and closing reject.
class TChannelPlanAlert : public QDialog
{
    Q_OBJECT
public:
    explicit TChannelPlanAlert(QWidget *parent = nullptr);

    QPushButton *OK = nullptr;
    QPushButton *Cancel = nullptr;
};
