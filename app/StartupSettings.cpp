#include "app/StartupSettings.h"

#include "app/RunSettings.h"
#include "app/SettingsFile.h"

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
    SettingsFile::read(QDir(baseDirectory).filePath(QLatin1String(SettingsFile::kFileName)), values);
    settings.ActivePort = values.port;
    settings.ChannelDirectory = values.library;
    settings.VersionDirectory = values.version;
    settings.TempDirectory = values.temp;
}
