#include "base/ui/Look.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#ifndef KAVIRO_NO_SVG
#include <QSvgRenderer>
#endif
#include <QWidget>

// Outside any namespace, as the resource initialiser requires. The pictures sit in a static
// library, where nothing else would keep them from being dropped by the linker.
static void initWindowResources()
{
    Q_INIT_RESOURCE(resources);
#ifdef KAVIRO_NO_SVG
    Q_INIT_RESOURCE(pictures);
#endif
}

namespace Look {

void useResources()
{
    static const bool done = (initWindowResources(), true);
    (void)done;
}

QIcon programIcon()
{
    useResources();
#ifdef KAVIRO_NO_SVG
    // Drawn from icon.svg when the program was built.
    return QIcon(QStringLiteral(":/icon.png"));
#else
    QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
#endif
}

QFont programFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont boldFont()
{
    QFont font = programFont();
    font.setBold(true);
    return font;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void dressWindow(QWidget *window, const QColor &background)
{
    window->setFont(programFont());
    fillBackground(window, background);
}

} // namespace Look
