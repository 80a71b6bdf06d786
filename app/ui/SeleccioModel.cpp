// The Model dialog: the meter model chosen by hand.
#include "app/ui/SeleccioModel.h"

#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"
#include "link/Identification.h"
#include "link/Models.h"

#include <QComboBox>
#include <QPushButton>
#include <array>

namespace {

// The list order: each smaller-family edition just above its larger-family twin.
constexpr std::array<int, 6> kListedModels = {41, 40, 43, 42, 45, 44};

} // namespace

TModel::TModel(RunSettings &settings, IdentificationView &view, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_view(view)
{
    setObjectName(QStringLiteral("Model"));
    setWindowTitle(tr("Model"));
    setFixedSize(257, 97);
    Look::dressWindow(this, Look::kPanelColour);

    LlistaModel = new QComboBox(this);
    LlistaModel->setObjectName(QStringLiteral("LlistaModel"));
    LlistaModel->setGeometry(16, 16, 225, 22);

    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(tr("Use the model chosen in the list"));
    Button1->setGeometry(50, 58, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    Button2 = new QPushButton(tr("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(tr("Keep the model as it is"));
    Button2->setGeometry(133, 58, 75, 25);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    fitTexts(this);
}

int TModel::positionOf(int modelCode)
{
    for (size_t i = 0; i < kListedModels.size(); ++i) {
        if (kListedModels[i] == modelCode)
            return static_cast<int>(i);
    }
    return 0;
}

int TModel::modelAt(int position)
{
    if (position < 0 || position >= static_cast<int>(kListedModels.size()))
        return 0;
    return kListedModels[static_cast<size_t>(position)];
}

void TModel::FormShow()
{
    LlistaModel->clear();
    for (int code : kListedModels)
        LlistaModel->addItem(Models::name(code));
    LlistaModel->setCurrentIndex(positionOf(m_settings.ModelCode));
}

void TModel::Button1Click()
{
    const int code = modelAt(LlistaModel->currentIndex());
    if (code == 0)
        return;
    m_settings.ModelCode = code;
    m_view.showModelLabel(Identification::modelLabelText(Models::name(code)));
}

void TModel::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}
