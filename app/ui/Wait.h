// The please-wait window shown while the port search runs.
#pragma once

#include <QCoreApplication>
#include <QWidget>

class QPushButton;

// "Searching COM, please wait...": shown, without a frame of the window system, while the port
// search runs. Its Cancel button asks the search to stop after the port it is trying.
class TWait : public QWidget
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TWait)

public:
    explicit TWait(QWidget *parent = nullptr);
    // Shows the window centred on `owner`, with no cancel asked yet.
    void showCentredOn(const QWidget *owner);
    bool cancelRequested() const { return m_cancelled; }

    QPushButton *Cancel = nullptr;

private:
    bool m_cancelled = false;
};
