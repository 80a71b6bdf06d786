// Lets a window whose controls stand at fixed places grow beyond the size they were placed for.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// The window's first size becomes its minimum (lowered only to fit a smaller screen). Each
// control follows the extra width and height by the fractions given: added to its x, y, width
// and height. Controls not given stay where they are, at their size.
class GrowingWindow : public QObject
{
    Q_OBJECT
public:
    struct Follow
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    // Call once every control has its place at the window's first size.
    explicit GrowingWindow(QWidget *window);

    void follow(QWidget *control, Follow how);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed
    {
        QPointer<QWidget> control;
        QRect base;
        Follow how;
    };
    void place();

    QWidget *m_window;
    QSize m_base;
    QList<Placed> m_placed;
};
