#include "base/ui/GrowingWindow.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

GrowingWindow::GrowingWindow(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_base(window->size())
{
    window->setMinimumSize(m_base);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->installEventFilter(this);
}

void GrowingWindow::follow(QWidget *control, Follow how)
{
    // Menus and other windows of their own place themselves.
    if (control->isWindow())
        return;
    for (Placed &placed : m_placed) {
        if (placed.control == control) {
            placed.how = how;
            place();
            return;
        }
    }
    m_placed.append({control, control->geometry(), how});
    place();
}

bool GrowingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void GrowingWindow::place()
{
    // Below the first size only where a small screen lowered the minimum (WindowMemory): the
    // growers give up room so that what follows the edges stays inside.
    const double dx = m_window->width() - m_base.width();
    const double dy = m_window->height() - m_base.height();
    for (const Placed &placed : std::as_const(m_placed)) {
        if (!placed.control)
            continue;
        const QRect &b = placed.base;
        placed.control->setGeometry(
            int(std::lround(b.x() + dx * placed.how.x)),
            int(std::lround(b.y() + dy * placed.how.y)),
            std::max(0, int(std::lround(b.width() + dx * placed.how.width))),
            std::max(0, int(std::lround(b.height() + dy * placed.how.height))));
    }
}
