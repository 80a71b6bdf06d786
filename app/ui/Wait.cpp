// The please-wait window shown while the port search runs.
#include "app/ui/Wait.h"

#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TWait::TWait(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Wait"));
    setFixedSize(479, 113);
    Look::dressWindow(this, Look::kPanelColour);

    // Without a title bar the window needs an edge of its own to stand out from the one below.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(rect());

    auto *label = new QLabel(tr("Searching COM, please wait..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font = Look::boldFont();
    font.setPixelSize(16);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);

    Cancel = new QPushButton(tr("&Cancel"), this);
    Cancel->setToolTip(tr("Stop the search"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setFixedWidth(88);
    // The search runs under a busy cursor; the button keeps a pointer of its own to be clicked.
    Cancel->setCursor(Qt::ArrowCursor);
    connect(Cancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        Cancel->setEnabled(false);
    });

    // Escape works from whichever window has the keyboard while the search runs.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::ApplicationShortcut);
    connect(escape, &QShortcut::activated, Cancel, &QPushButton::click);
    Cancel->setToolTip(tr("Stop the search after the port it is trying (Esc)"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);

    fitTexts(this);
}

void TWait::showCentredOn(const QWidget *owner)
{
    m_cancelled = false;
    Cancel->setEnabled(true);
    if (owner) {
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}
