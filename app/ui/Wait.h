#pragma once

#include <QWidget>

// "Searching COM, please wait...": shown, without a frame of the window system, while the port
// search runs.
class TWait : public QWidget
{
public:
    explicit TWait(QWidget *parent = nullptr);
    // Shows the window centred on `owner`.
    void showCentredOn(const QWidget *owner);
};
