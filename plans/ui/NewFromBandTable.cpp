// The dialog that makes a new channel plan from the published band tables.
#include "plans/ui/NewFromBandTable.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"
#include "link/Models.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum TableColumn { ColTable, ColFrom, ColTo, ColChannels };

// The text said when the ranges hold more channels than a plan.
QString tooManyText(int count)
{
    //: %1 is how many channels the chosen ranges hold; a plan holds at most 140.
    return TNewFromBandTable::tr("%1 channels: a channel plan holds at most 140. Choose fewer "
                                 "tables or shorter ranges.")
        .arg(count);
}

} // namespace

TNewFromBandTable::TNewFromBandTable(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setWindowTitle(tr("New from Band Table"));
    setFont(Look::programFont());
    Look::fillBackground(this, Look::kPanelColour);

    auto *layout = new QVBoxLayout(this);
    //: Above the list of band tables.
    auto *intro
        = new QLabel(tr("Tick the tables and choose the first and last channel of each:"), this);
    layout->addWidget(intro);

    const QList<BandTables::Table> &all = BandTables::all();
    Tables = new QTableWidget(static_cast<int>(all.size()), 4, this);
    Tables->setObjectName(QStringLiteral("Tables"));
    Tables->setHorizontalHeaderLabels({tr("Band Table"), tr("From"), tr("To"), tr("Channels")});
    Tables->verticalHeader()->hide();
    Tables->setSelectionMode(QAbstractItemView::NoSelection);
    Tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < all.size(); ++row) {
        const BandTables::Table &table = all.at(row);
        auto *item = new QTableWidgetItem(table.title());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, table.id);
        //: %1 is the publication a band table comes from.
        item->setToolTip(tr("Source: %1").arg(table.source));
        Tables->setItem(row, ColTable, item);
        for (int column : {ColFrom, ColTo}) {
            auto *box = new QComboBox(Tables);
            for (const BandTables::Entry &entry : table.channels)
                box->addItem(entry.name);
            box->setCurrentIndex(column == ColFrom ? 0 : box->count() - 1);
            box->setEnabled(false);
            connect(box, &QComboBox::currentIndexChanged, this, &TNewFromBandTable::updateCount);
            Tables->setCellWidget(row, column, box);
        }
        auto *count = new QTableWidgetItem;
        count->setFlags(Qt::ItemIsEnabled);
        count->setTextAlignment(Qt::AlignCenter);
        Tables->setItem(row, ColChannels, count);
    }
    connect(Tables, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != ColTable)
            return;
        const bool ticked = item->checkState() == Qt::Checked;
        rangeBox(item->row(), ColFrom)->setEnabled(ticked);
        rangeBox(item->row(), ColTo)->setEnabled(ticked);
        updateCount();
    });
    Tables->resizeColumnsToContents();
    Tables->horizontalHeader()->setSectionResizeMode(ColTable, QHeaderView::Stretch);
    // Every table in sight at once: there are few.
    Tables->setMinimumSize(560,
                           Tables->verticalHeader()->length()
                               + Tables->horizontalHeader()->sizeHint().height()
                               + 2 * Tables->frameWidth());
    layout->addWidget(Tables, 1);

    auto *modeRow = new QHBoxLayout;
    Analog = new QRadioButton(tr("A&nalogue (vision carrier)"), this);
    Analog->setObjectName(QStringLiteral("Analog"));
    Digital = new QRadioButton(tr("Di&gital (channel centre)"), this);
    Digital->setObjectName(QStringLiteral("Digital"));
    Analog->setChecked(true);
    modeRow->addWidget(Analog);
    modeRow->addWidget(Digital);
    modeRow->addStretch();
    layout->addLayout(modeRow);
    connect(Digital, &QRadioButton::toggled, this, &TNewFromBandTable::updateDigitalSettings);

    auto *digitalBox = new QGroupBox(tr("Digital channels"), this);
    auto *columns = new QHBoxLayout(digitalBox);
    auto *form = new QFormLayout;
    auto *formRight = new QFormLayout;
    columns->addLayout(form);
    columns->addSpacing(16);
    columns->addLayout(formRight);
    Bandwidth = new QLineEdit(digitalBox);
    Bandwidth->setObjectName(QStringLiteral("Bandwidth"));
    //: Shown in the empty bandwidth box: each table's own bandwidth is used.
    Bandwidth->setPlaceholderText(tr("from the table"));
    SymbolRate = new QLineEdit(digitalBox);
    SymbolRate->setObjectName(QStringLiteral("SymbolRate"));
    Modulation = new QComboBox(digitalBox);
    Modulation->setObjectName(QStringLiteral("Modulation"));
    Modulation->addItems({QStringLiteral("QAM16"), QStringLiteral("QAM32"), QStringLiteral("QAM64"),
                          QStringLiteral("QAM128"), QStringLiteral("QAM256")});
    Annex = new QComboBox(digitalBox);
    Annex->setObjectName(QStringLiteral("Annex"));
    Annex->addItems({QStringLiteral("DVB"), QStringLiteral("B"), QStringLiteral("C")});
    Attenuator = new QComboBox(digitalBox);
    Attenuator->setObjectName(QStringLiteral("Attenuator"));
    Attenuator->addItems({QStringLiteral("AUTO"), QStringLiteral("0 dB"), QStringLiteral("10 dB"),
                          QStringLiteral("20 dB"), QStringLiteral("30 dB"), QStringLiteral("40 dB"),
                          QStringLiteral("50 dB"), QStringLiteral("60 dB")});
    form->addRow(tr("&Bandwidth (MHz)"), Bandwidth);
    form->addRow(tr("&Symbol Rate (kBd)"), SymbolRate);
    formRight->addRow(tr("&Modulation"), Modulation);
    formRight->addRow(tr("Ann&ex"), Annex);
    formRight->addRow(tr("A&ttenuator"), Attenuator);
    layout->addWidget(digitalBox);
    // Annex B has its own symbol rate and two modulations, as the editor's menus have it.
    connect(Annex, &QComboBox::currentTextChanged, this, [this](const QString &annex) {
        if (annex == QLatin1String("B")) {
            SymbolRate->setText(QStringLiteral("5057"));
            if (Modulation->currentText() != QLatin1String("QAM256"))
                Modulation->setCurrentText(QStringLiteral("QAM64"));
        }
        updateDigitalSettings();
    });
    setSettings({});

    Count = new QLabel(this);
    Count->setObjectName(QStringLiteral("Count"));
    layout->addWidget(Count);

    auto *buttons = new QDialogButtonBox(this);
    //: Makes the new plan of the chosen channels.
    FillPlan = buttons->addButton(tr("&Fill Plan"), QDialogButtonBox::AcceptRole);
    FillPlan->setObjectName(QStringLiteral("FillPlan"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TNewFromBandTable::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TNewFromBandTable::reject);
    layout->addWidget(buttons);

    updateDigitalSettings();
    updateCount();
    fitTexts(this);
}

QComboBox *TNewFromBandTable::rangeBox(int row, int column) const
{
    return qobject_cast<QComboBox *>(Tables->cellWidget(row, column));
}

bool TNewFromBandTable::chooseRange(const QString &tableId, const QString &from, const QString &to)
{
    const BandTables::Table *table = BandTables::find(tableId);
    if (!table)
        return false;
    const int first = table->indexOf(from);
    const int last = table->indexOf(to);
    if (first < 0 || last < 0)
        return false;
    for (int row = 0; row < Tables->rowCount(); ++row) {
        QTableWidgetItem *item = Tables->item(row, ColTable);
        if (item->data(Qt::UserRole).toString() != tableId)
            continue;
        item->setCheckState(Qt::Checked);
        rangeBox(row, ColFrom)->setCurrentIndex(first);
        rangeBox(row, ColTo)->setCurrentIndex(last);
        return true;
    }
    return false;
}

void TNewFromBandTable::setDigital(bool digital)
{
    (digital ? Digital : Analog)->setChecked(true);
}

void TNewFromBandTable::setSettings(const BandTables::Settings &settings)
{
    Bandwidth->setText(settings.bandwidth);
    Annex->setCurrentText(settings.annex);
    SymbolRate->setText(settings.symbolRate);
    Modulation->setCurrentText(settings.modulation);
    Attenuator->setCurrentText(settings.attenuator);
}

QList<BandTables::Range> TNewFromBandTable::ranges() const
{
    QList<BandTables::Range> chosen;
    for (int row = 0; row < Tables->rowCount(); ++row) {
        const QTableWidgetItem *item = Tables->item(row, ColTable);
        if (item->checkState() != Qt::Checked)
            continue;
        const int first = rangeBox(row, ColFrom)->currentIndex();
        const int last = rangeBox(row, ColTo)->currentIndex();
        // A range chosen backwards is the same channels.
        chosen.append({BandTables::find(item->data(Qt::UserRole).toString()), std::min(first, last),
                       std::max(first, last)});
    }
    return chosen;
}

bool TNewFromBandTable::isDigital() const
{
    return Digital->isChecked();
}

BandTables::Settings TNewFromBandTable::settings() const
{
    BandTables::Settings chosen;
    chosen.bandwidth = Bandwidth->text().trimmed();
    chosen.symbolRate = SymbolRate->text().trimmed();
    chosen.modulation = Modulation->currentText();
    chosen.annex = Annex->currentText();
    chosen.attenuator = Attenuator->currentText();
    return chosen;
}

int TNewFromBandTable::channelCount() const
{
    return BandTables::countOf(ranges());
}

void TNewFromBandTable::updateDigitalSettings()
{
    // The smaller family's meters have no receiver settings to choose.
    const bool receiver = isDigital() && !Models::isSmallerFamily(m_context.settings.ModelCode);
    Bandwidth->setEnabled(isDigital());
    for (QWidget *box : {static_cast<QWidget *>(SymbolRate), static_cast<QWidget *>(Modulation),
                         static_cast<QWidget *>(Annex), static_cast<QWidget *>(Attenuator)})
        box->setEnabled(receiver);
    const bool annexB = Annex->currentText() == QLatin1String("B");
    for (int i = 0; i < Modulation->count(); ++i) {
        const QString item = Modulation->itemText(i);
        const bool offered
            = !annexB || item == QLatin1String("QAM64") || item == QLatin1String("QAM256");
        if (auto *model = qobject_cast<QStandardItemModel *>(Modulation->model()))
            model->item(i)->setEnabled(offered);
    }
}

void TNewFromBandTable::updateCount()
{
    for (int row = 0; row < Tables->rowCount(); ++row) {
        const bool ticked = Tables->item(row, ColTable)->checkState() == Qt::Checked;
        const int count = std::abs(rangeBox(row, ColTo)->currentIndex()
                                   - rangeBox(row, ColFrom)->currentIndex())
            + 1;
        Tables->item(row, ColChannels)->setText(ticked ? QString::number(count) : QString());
    }
    const int count = channelCount();
    const bool tooMany = count > kMaxPlanChannels;
    //: How many channels the new plan will hold; a plan holds at most 140.
    Count->setText(tooMany ? tooManyText(count)
                           : tr("The new plan: %1 of at most 140 channels").arg(count));
    QPalette palette = Count->palette();
    palette.setColor(QPalette::WindowText, tooMany ? QColor(Qt::darkRed) : QColor(Qt::black));
    Count->setPalette(palette);
    FillPlan->setEnabled(count > 0);
}

void TNewFromBandTable::accept()
{
    const int count = channelCount();
    if (count > kMaxPlanChannels) {
        m_context.interaction.showMessage(windowTitle(), tooManyText(count),
                                          Interaction::Icon::Warning);
        return;
    }
    const BandTables::Settings chosen = settings();
    // The settings matter to digital channels only; analogue ones take the defaults when the
    // boxes hold something the editor would refuse.
    const int result = BandTables::makePlan(
        ranges(), isDigital(),
        isDigital() || BandTables::checkSettings(chosen) == 0 ? chosen : BandTables::Settings {},
        m_plan);
    if (result != 0) {
        m_context.messages.ShowMessageCode(result);
        return;
    }
    QDialog::accept();
}
