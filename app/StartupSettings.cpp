#include "app/StartupSettings.h"

#include "app/SettingsFile.h"
#include "base/RunSettings.h"
#include "link/WorkFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef KAVIRO_BIN_TO_DATA
#define KAVIRO_BIN_TO_DATA "../share"
#endif

void applyStartupSettings(RunSettings &settings, const QString &baseDirectory,
                          const QString &programFolder)
{
    settings.BaseDirectory = QDir::toNativeSeparators(baseDirectory);
    // Two spellings of one kind, both with files, become one folder, as Windows has.
    for (const QString &parent : {programFolder, baseDirectory}) {
        for (const int kind : {WorkFiles::ChannelDir, WorkFiles::VersionDir, WorkFiles::TempDir})
            WorkFiles::gatherKindFolder(parent, kind);
    }
    SettingsFile::Values values{
        QStringLiteral("1"),
        // In the spelling found there, so that "temp" made before is not joined by "Temp".
        QDir::toNativeSeparators(WorkFiles::kindFolder(programFolder, WorkFiles::ChannelDir, true)),
        QDir::toNativeSeparators(WorkFiles::kindFolder(programFolder, WorkFiles::VersionDir, true)),
        QDir::toNativeSeparators(WorkFiles::kindFolder(programFolder, WorkFiles::TempDir, true)),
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

QString userDataFolder()
{
    // Named here rather than through the application's name, which the program sets to its title.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kaviro-remote"));
}

bool folderTakesFiles(const QString &folder)
{
    // Made, not asked: on NTFS the write permission says yes for a folder under Program Files
    // that refuses every file, and an immutable or read-only-mounted folder says yes too.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kaviro-write-test-XXXXXX")));
    return probe.open();
}

bool isInstalledProgram(const QString &programFolder)
{
    const QDir program(programFolder);
#ifdef Q_OS_WIN
    // The installer leaves its uninstaller beside bin\; a portable copy has none.
    const QString entry = program.filePath(QStringLiteral("../Uninstall.exe"));
#else
    const QString entry = program.filePath(QStringLiteral(KAVIRO_BIN_TO_DATA)
                                           + QStringLiteral("/applications/kaviro-remote.desktop"));
#endif
    return !folderTakesFiles(programFolder) || QFileInfo::exists(entry);
}

StartupFolders chooseStartupFolders(const QString &explicitBase, const QString &startDirectory,
                                    const QString &programFolder)
{
    if (!explicitBase.isEmpty()) {
        const QString base = QDir(startDirectory).absoluteFilePath(explicitBase);
        return {QDir::cleanPath(base), QDir::cleanPath(base), true};
    }
    if (isInstalledProgram(programFolder)) {
        const QString base = userDataFolder();
        return {base, base, true};
    }
    return {startDirectory, programFolder, false};
}

void applyStartupSettings(RunSettings &settings, const StartupFolders &folders)
{
    applyStartupSettings(settings, folders.baseDirectory, folders.programFolder);
    if (!folders.ownBase)
        return;
    // The default folders, not st.stg's: those may name a drive that is not mounted. Failures
    // are left to the operations that need a folder: they report them.
    // One folder of each kind: the working files go where the settings' folder is.
    for (const int kind : {WorkFiles::ChannelDir, WorkFiles::VersionDir, WorkFiles::TempDir})
        QDir().mkpath(WorkFiles::kindFolder(folders.baseDirectory, kind, true));
    for (const int kind : {WorkFiles::ChannelDir, WorkFiles::TempDir, WorkFiles::VersionDir})
        QDir().mkpath(WorkFiles::dir(settings.BaseDirectory, kind));
}
