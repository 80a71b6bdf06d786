// The General Settings dialog: port, rate and the program's folders.
#include "app/ui/Seleccioport.h"

#include "app/CatalogueSettings.h"
#include "base/Interaction.h"
#include "link/PortCheck.h"
#include "link/PortMap.h"

#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

TPortComunicacio::TPortComunicacio(RunSettings &settings, Interaction &interaction,
                                   const PortMap *ports, QWidget *parent)
    : QDialog(parent)
    , m_logic(settings, interaction)
{
    setObjectName(QStringLiteral("PortComunicacio"));
    setWindowTitle(tr("General Settings"));
    setFixedSize(505, 414);
    Look::dressWindow(this, Look::kPanelColour);

    // Three "Change" buttons and "Cancel" share one word, so each takes its own letter of it.
    auto makeGroup = [this](const QString &caption, int top, QLineEdit *&edit, const char *editName,
                            QPushButton *&change, const char *changeName, const QString &text,
                            const QString &tip) {
        auto *group = new QGroupBox(caption, this);
        group->setGeometry(8, top, 489, 66);
        auto *label = new QLabel(tr("Directory"), group);
        label->move(12, 30);
        label->adjustSize();
        edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(editName));
        // The edit starts after its caption, however long the caption is in the language shown.
        const int left = std::max(70, label->geometry().right() + 6);
        edit->setGeometry(left, 26, 390 - left, 22);
        change = new QPushButton(text, group);
        change->setObjectName(QLatin1String(changeName));
        change->setToolTip(tip);
        change->setGeometry(400, 25, 75, 25);
    };
    makeGroup(tr("Channel Plan Files"), 8, Directory1, "Directory1", CanviChannelPlan,
              "CanviChannelPlan",
              //: The first of three Change buttons: each needs its own accelerator letter,
              //: none of them the one of OK or Cancel.
              tr("C&hange"), tr("Choose the folder of the channel plan files"));
    makeGroup(tr("Firmware Files"), 82, Directory2, "Directory2", CanviFirmware, "CanviFirmware",
              //: The second of three Change buttons (see the first).
              tr("Ch&ange"), tr("Choose the folder of the firmware files"));
    makeGroup(tr("Temporary Files"), 156, Directory3, "Directory3", CanviTemporal, "CanviTemporal",
              //: The third of three Change buttons (see the first).
              tr("Chan&ge"), tr("Choose the folder of the temporary files"));
    connect(CanviChannelPlan, &QPushButton::clicked, this, [this] { CanviChannelPlanClick(); });
    connect(CanviFirmware, &QPushButton::clicked, this, [this] { CanviFirmwareClick(); });
    connect(CanviTemporal, &QPushButton::clicked, this, [this] { CanviTemporalClick(); });

    GroupPort = new QGroupBox(tr("Communication Port"), this);
    GroupPort->setObjectName(QStringLiteral("GroupPort"));
    GroupPort->setGeometry(8, 230, 160, 66);
    auto *portLabel = new QLabel(QStringLiteral("COM :"), GroupPort);
    portLabel->move(12, 30);
    portLabel->adjustSize();
    ComboPort = new QComboBox(GroupPort);
    ComboPort->setObjectName(QStringLiteral("ComboPort"));
    ComboPort->setGeometry(60, 26, 86, 22);
    fillPorts(ports);
    connect(ComboPort, &QComboBox::currentIndexChanged, this, [this] {
        m_logic.setPortText(ComboPort->currentText());
        ComboPort->setToolTip(ComboPort->currentData(Qt::ToolTipRole).toString());
    });

    // The texts are loaded at start, so a choice applies at the next one.
    auto *groupLanguage = new QGroupBox(tr("Language"), this);
    groupLanguage->setGeometry(176, 230, 321, 66);
    ComboLanguage = new QComboBox(groupLanguage);
    ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    ComboLanguage->setGeometry(12, 26, 100, 22);
    for (const LanguageChoice choice : {LanguageChoice::System, LanguageChoice::English,
                                        LanguageChoice::Spanish, LanguageChoice::Catalan}) {
        ComboLanguage->addItem(languageName(choice), int(choice));
        if (choice == m_logic.language())
            ComboLanguage->setCurrentIndex(ComboLanguage->count() - 1);
    }
    connect(ComboLanguage, &QComboBox::currentIndexChanged, this,
            [this] { m_logic.setLanguage(LanguageChoice(ComboLanguage->currentData().toInt())); });
    auto *languageNote = new QLabel(
        //: Beside the Language choice of General Settings.
        tr("Applies at the next start"), groupLanguage);
    languageNote->setObjectName(QStringLiteral("LanguageNote"));
    languageNote->setGeometry(120, 26, 190, 22);

    const CatalogueChoice catalogue = storedCatalogueChoice();
    //: The group of General Settings about the catalogue of received loggers.
    auto *groupCatalogue = new QGroupBox(tr("Measurement Catalogue"), this);
    groupCatalogue->setGeometry(8, 300, 489, 74);
    RecordLoggers = new QCheckBox(tr("&Keep every received logger"), groupCatalogue);
    RecordLoggers->setObjectName(QStringLiteral("RecordLoggers"));
    RecordLoggers->setGeometry(12, 20, 200, 22);
    RecordLoggers->setChecked(catalogue.record);
    //: The name of the technician the catalogue's entries are received by.
    auto *technicianLabel = new QLabel(tr("Technician"), groupCatalogue);
    technicianLabel->setGeometry(220, 20, 80, 22);
    Technician = new QLineEdit(catalogue.technician, groupCatalogue);
    Technician->setObjectName(QStringLiteral("Technician"));
    Technician->setGeometry(300, 20, 175, 22);
    auto *urlLabel = new QLabel(tr("Catalogue"), groupCatalogue);
    urlLabel->setGeometry(12, 46, 80, 22);
    CatalogueUrl = new QLineEdit(catalogue.url, groupCatalogue);
    CatalogueUrl->setObjectName(QStringLiteral("CatalogueUrl"));
    CatalogueUrl->setGeometry(92, 46, 383, 22);
    CatalogueUrl->setPlaceholderText(QDir::toNativeSeparators(defaultCataloguePath()));
    CatalogueUrl->setToolTip(
        //: The two forms stay as they are.
        tr("Empty: the file shown. Or sqlite:PATH, or a team's server as "
           "postgresql://user@host[:port]/db"));

    OK = new QPushButton(tr("&OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setToolTip(tr("Keep this port and these folders and write them to the settings file"));
    OK->setGeometry(334, 380, 75, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
    Cancel = new QPushButton(tr("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setToolTip(tr("Close without writing the settings file"));
    Cancel->setGeometry(418, 380, 75, 25);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    showEdits();
    fitTexts(this);
}

void TPortComunicacio::fillPorts(const PortMap *ports)
{
    QList<int> numbers;
    bool inUse = false;
    const int current = m_logic.portText().toInt(&inUse);
    if (inUse)
        numbers << current;
    if (ports) {
        for (const ListedPort &listed : ports->listedPorts()) {
            if (!numbers.contains(listed.com))
                numbers << listed.com;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    // A port text that is no number (a hand-edited file) stays as it is until one is chosen.
    if (!inUse)
        ComboPort->addItem(m_logic.portText());
    for (const int com : numbers) {
        PortCheck::Port port;
        port.com = com;
        port.device = ports ? ports->devicePath(com) : QString();
        QString tip;
        if (port.device.isEmpty()) {
            //: A port's tooltip when no device stands behind its number: "COM3 — no device".
            tip = tr("no device");
        } else {
            // The adapter's identity only: nothing is opened while the dialog shows.
            PortCheck::describeAdapter(port);
            tip = PortCheck::deviceSummary(port);
        }
        ComboPort->addItem(QString::number(com));
        ComboPort->setItemData(ComboPort->count() - 1,
                               QStringLiteral("COM%1 \u2014 %2").arg(com).arg(tip),
                               Qt::ToolTipRole);
    }
    ComboPort->setCurrentIndex(std::max(0, ComboPort->findText(m_logic.portText())));
    ComboPort->setToolTip(ComboPort->currentData(Qt::ToolTipRole).toString());
}

QLineEdit *TPortComunicacio::edit(GeneralSettings::Group group) const
{
    switch (group) {
    case GeneralSettings::ChannelPlanFiles:
        return Directory1;
    case GeneralSettings::FirmwareFiles:
        return Directory2;
    case GeneralSettings::TemporaryFiles:
        break;
    }
    return Directory3;
}

void TPortComunicacio::takeEdits()
{
    for (int g = 0; g < GeneralSettings::kGroups; ++g) {
        const auto group = GeneralSettings::Group(g);
        m_logic.setEditText(group, edit(group)->text());
    }
}

void TPortComunicacio::showEdits()
{
    for (int g = 0; g < GeneralSettings::kGroups; ++g) {
        const auto group = GeneralSettings::Group(g);
        if (edit(group)->text() != m_logic.editText(group))
            edit(group)->setText(m_logic.editText(group));
    }
}

void TPortComunicacio::changeClick(GeneralSettings::Group group)
{
    takeEdits();
    m_logic.change(group);
    showEdits();
}

void TPortComunicacio::OKClick()
{
    takeEdits();
    CatalogueChoice catalogue;
    catalogue.record = RecordLoggers->isChecked();
    catalogue.technician = Technician->text().trimmed();
    catalogue.url = CatalogueUrl->text().trimmed();
    QString error;
    Catalogue::Url url;
    if (!catalogue.url.isEmpty() && !chosenCatalogue(catalogue.url, url, &error)) {
        m_logic.interaction().showMessage(windowTitle(), error, Interaction::Icon::Warning);
        return;
    }
    storeCatalogueChoice(catalogue);
    m_logic.accept();
    showEdits();
    accept();
}

void TPortComunicacio::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
