#include "app/ui/Wait.h"

#include "app/ui/Look.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TWait::TWait(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Wait"));
    setFixedSize(479, 83);
    Look::dressWindow(this, Look::kPanelColour);

    // Without a title bar the window needs an edge of its own to stand out from the one below.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(rect());

    auto *label = new QLabel(QStringLiteral("Searching COM, please wait..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font = Look::boldFont();
    font.setPixelSize(16);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

void TWait::showCentredOn(const QWidget *owner)
{
    if (owner) {
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}
