#include "plans/ui/ChannelPlanAlert.h"

#include "base/ui/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TChannelPlanAlert::TChannelPlanAlert(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChannelPlanAlert"));
    setWindowTitle(tr("Channel Plan Warning"));
    Look::dressWindow(this, Look::kPanelColour);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    auto *title = new QLabel(tr("WARNING !!!"), this);
    title->setFont(Look::boldFont());
    title->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addSpacing(8);
    // Three lines, each centred: a translation words each of them for itself.
    //: The warning's first line of three: "...will / erase all... / Unit will restart...".
    const QString lines[] = {tr("Changing Channel Plan in your unit will"),
                             //: The warning's second line of three.
                             tr("erase all contents stored in Datalogger."),
                             //: The warning's third line of three.
                             tr("Unit will restart at initial Configuration")};
    for (const QString &line : lines) {
        auto *text = new QLabel(line, this);
        text->setAlignment(Qt::AlignHCenter);
        layout->addWidget(text);
    }
    layout->addSpacing(12);

    auto *buttons = new QHBoxLayout;
    OK = new QPushButton(tr("&OK"), this);
    OK->setToolTip(tr("Send the plans, erasing the meter's dataloggers"));
    OK->setObjectName(QStringLiteral("OK"));
    Cancel = new QPushButton(tr("&Cancel"), this);
    Cancel->setToolTip(tr("Send nothing"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // Erasing the dataloggers takes a deliberate click: Enter cancels.
    Cancel->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}
