// The "Communication Error" window that offers to search the meter again.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;

// "Communication Error": asks whether to search the instrument again before a communication
// failure is reported. Accepted for "Proceed", rejected for "Decline" or a close.
class TBuscarDeNou : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TBuscarDeNou)

public:
    explicit TBuscarDeNou(QWidget *parent = nullptr);

    QPushButton *Proceed = nullptr;
    QPushButton *Decline = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect m_shape;
};
