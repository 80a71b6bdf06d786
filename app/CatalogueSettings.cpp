#include "app/CatalogueSettings.h"

#include "app/Language.h"
#include "app/StartupSettings.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kRecordKey = QStringLiteral("Catalogue/Record");
const QString kTechnicianKey = QStringLiteral("Catalogue/Technician");
const QString kUrlKey = QStringLiteral("Catalogue/Url");
} // namespace

CatalogueChoice storedCatalogueChoice()
{
    const QSettings settings(languageSettingsFile(), QSettings::IniFormat);
    CatalogueChoice choice;
    choice.record = settings.value(kRecordKey, true).toBool();
    choice.technician = settings.value(kTechnicianKey).toString();
    choice.url = settings.value(kUrlKey).toString();
    return choice;
}

bool storeCatalogueChoice(const CatalogueChoice &choice)
{
    QSettings settings(languageSettingsFile(), QSettings::IniFormat);
    settings.setValue(kRecordKey, choice.record);
    settings.setValue(kTechnicianKey, choice.technician);
    settings.setValue(kUrlKey, choice.url);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString defaultCataloguePath()
{
    return QDir(userDataFolder()).filePath(QStringLiteral("catalogue.sqlite"));
}

bool chosenCatalogue(const QString &option, Catalogue::Url &url, QString *error)
{
    QString text = option;
    if (text.isEmpty())
        text = storedCatalogueChoice().url;
    if (text.isEmpty()) {
        url = Catalogue::sqliteUrl(defaultCataloguePath());
        return true;
    }
    const std::optional<Catalogue::Url> parsed = Catalogue::parseUrl(text, error);
    if (!parsed)
        return false;
    url = *parsed;
    return true;
}

CatalogueRecorder::Settings recorderSettings(const QString &option)
{
    const CatalogueChoice choice = storedCatalogueChoice();
    CatalogueRecorder::Settings settings;
    settings.enabled = choice.record;
    settings.technician = choice.technician;
    settings.local = Catalogue::sqliteUrl(defaultCataloguePath());
    // A stored URL that is no catalogue's records into the default one.
    if (!chosenCatalogue(option, settings.catalogue, nullptr))
        settings.catalogue = settings.local;
    // A catalogue file of its own is also where entries would wait for no server.
    if (!settings.catalogue.isServer())
        settings.local = settings.catalogue;
    return settings;
}
