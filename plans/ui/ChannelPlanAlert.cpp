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
    setWindowTitle(QStringLiteral("Channel Plan Warning"));
    Look::dressWindow(this, Look::kPanelColour);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    auto *title = new QLabel(QStringLiteral("WARNING !!!"), this);
    title->setFont(Look::boldFont());
    title->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addSpacing(8);
    for (const char *line :
         {"Changing Channel Plan in your unit will", "erase all contents stored in Datalogger.",
          "Unit will restart at initial Configuration"}) {
        auto *text = new QLabel(QString::fromLatin1(line), this);
        text->setAlignment(Qt::AlignHCenter);
        layout->addWidget(text);
    }
    layout->addSpacing(12);

    auto *buttons = new QHBoxLayout;
    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setToolTip(QStringLiteral("Send the plans, erasing the meter's dataloggers"));
    OK->setObjectName(QStringLiteral("OK"));
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setToolTip(QStringLiteral("Send nothing"));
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
