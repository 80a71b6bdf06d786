// The "Communication Error" window that offers to search the meter again.
#pragma once

#include <QDialog>

class QPushButton;

// "Communication Error": asks whether to search the instrument again before a communication
// failure is reported. Accepted for "Proceed", rejected for "Decline" or a close.
class TBuscarDeNou : public QDialog
{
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
