// The Font Size dialog: the point size of the printouts.
#include "loggers/ui/TamanyFont.h"

#include "base/Interaction.h"
#include "base/ProgramTitle.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QLineEdit *associate, int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_associate(associate)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_position(minimum)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::stepBy(int steps)
{
    // Start from what the edit shows now, brought back into range, so a typed value is not lost
    // to a stale position.
    bool ok = false;
    const int typed = m_associate->text().toInt(&ok);
    const int from = std::clamp(ok ? typed : m_position, m_minimum, m_maximum);
    m_position = std::clamp(from + steps, m_minimum, m_maximum);
    m_associate->setText(QString::number(m_position));
}

TFontSize::TFontSize(RunSettings &settings, Interaction &interaction, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
    , m_interaction(interaction)
{
    setObjectName(QStringLiteral("FontSize"));
    //: The point size of the printouts.
    setWindowTitle(tr("Font Size"));
    setFixedSize(200, 89);
    Look::dressWindow(this, Look::kPanelColour);

    //: The printed text's size, in points, beside its box.
    SizeLabel = new QLabel(tr("&Size (points):"), this);
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    SizeLabel->setGeometry(12, 18, 78, 20);
    TamanyFont = new QLineEdit(QStringLiteral("6"), this);
    TamanyFont->setObjectName(QStringLiteral("TamanyFont"));
    TamanyFont->setGeometry(94, 16, 57, 22);
    SizeLabel->setBuddy(TamanyFont);
    UpDown1 = new UpDown(TamanyFont, 6, 12, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(151, 16, 16, 22);

    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setToolTip(tr("Take this size for printing"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(20, 52, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click())
            accept();
    });
    Cancel = new QPushButton(tr("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(105, 52, 75, 25);
    Cancel->setAutoDefault(false);
    Cancel->setToolTip(tr("Keep the size as it was"));
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    fitTexts(this);
    FormCreate();
}

void TFontSize::FormCreate()
{
    TamanyFont->setText(QString::number(m_settings.PrintFontSize));
}

bool TFontSize::Button1Click()
{
    const QString text = TamanyFont->text();
    bool ok = false;
    const int size = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        m_interaction.showMessage(QString::fromLatin1(kProgramTitle),
                                  tr("'%1' is not a valid integer value").arg(text),
                                  Interaction::Icon::Error);
        TamanyFont->setFocus();
        return false;
    }
    m_settings.PrintFontSize = size;
    return true;
}
