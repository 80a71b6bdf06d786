// The "Communication Error" window that offers to search the meter again.
#include "app/ui/BuscarDeNou.h"

#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

// The frame shows only a title and a close button. m_shape is the rounded panel: 8 in from each
// side of the 409-wide window (8 + 393 + 8), from y 8 to 66, so the buttons at y 76 sit below it.
TBuscarDeNou::TBuscarDeNou(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , m_shape(8, 8, 393, 58)
{
    setObjectName(QStringLiteral("BuscarDeNou"));
    setWindowTitle(tr("Communication Error"));
    setFixedSize(409, 113);
    setModal(true);
    Look::dressWindow(this, Look::kWindowColour);

    auto *label = new QLabel(
        tr("A communication error has been produced. Do you want to restart connection? "), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(Look::boldFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // The text sits inside the panel, 12 in from its sides and 4 from its top and bottom: x 20 to
    // 389, y 12 to 62.
    label->setGeometry(m_shape.adjusted(12, 4, -12, -4));

    Proceed = new QPushButton(tr("&Proceed"), this);
    Proceed->setToolTip(tr("Search the ports for the meter again"));
    Proceed->setObjectName(QStringLiteral("Proceed"));
    Proceed->setGeometry(122, 76, 75, 25);
    // Enter takes Proceed, so the new search is the default answer.
    Proceed->setDefault(true);
    connect(Proceed, &QPushButton::clicked, this, &QDialog::accept);

    Decline = new QPushButton(tr("&Decline"), this);
    //: Declining the new search: the message about the error is shown next.
    Decline->setToolTip(tr("Leave it: the message follows"));
    Decline->setObjectName(QStringLiteral("Decline"));
    Decline->setGeometry(212, 76, 75, 25);
    connect(Decline, &QPushButton::clicked, this, &QDialog::reject);

    fitTexts(this);
}

void TBuscarDeNou::paintEvent(QPaintEvent *event)
{
    // The base painting comes first and the panel is drawn over it; child widgets paint after
    // their parent, so the label stays on top of the panel.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::kPanelColour);
    painter.drawRoundedRect(m_shape, 12, 12);
}

void TBuscarDeNou::showEvent(QShowEvent *event)
{
    // Every showing centres the window on the primary screen, whatever its parent; with no primary
    // screen it stays where it was.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
