#include "app/StartupSettings.h"

#include "app/RunSettings.h"
#include "app/SettingsFile.h"
#include "link/WorkFiles.h"

#include <QDir>

void applyStartupSettings(RunSettings &settings, const QString &baseDirectory,
                          const QString &programFolder)
{
    settings.BaseDirectory = QDir::toNativeSeparators(baseDirectory);
    const QDir program(programFolder);
    SettingsFile::Values values{
        QStringLiteral("1"),
        QDir::toNativeSeparators(program.filePath(QStringLiteral("Channel"))),
        QDir::toNativeSeparators(program.filePath(QStringLiteral("Version"))),
        QDir::toNativeSeparators(program.filePath(QStringLiteral("Temp"))),
    };
    const QString startTemp = values.temp;
    SettingsFile::read(QDir(baseDirectory).filePath(QLatin1String(SettingsFile::kFileName)), values);
    // Working copies are made and deleted in the temporary folder: one that is the library or
    // the firmware folder counts as no folder, as in General Settings.
    if (WorkFiles::sameFolder(values.temp, values.library)
        || WorkFiles::sameFolder(values.temp, values.version))
        values.temp = startTemp;
    settings.ActivePort = values.port;
    settings.ChannelDirectory = values.library;
    settings.VersionDirectory = values.version;
    settings.TempDirectory = values.temp;
}
