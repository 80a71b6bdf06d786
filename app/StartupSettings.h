#pragma once

#include <QString>

struct RunSettings;

// The run-wide settings at start: the start-up directory as BaseDirectory, port "1" and the
// three folders beside the program, then whatever "st.stg" in BaseDirectory holds on top, so a
// user who set folders in General Settings finds them again after a restart.
void applyStartupSettings(RunSettings &settings, const QString &baseDirectory,
                          const QString &programFolder);

// Where a run keeps its files: the base directory (st.stg, ports/, the loader files, the working
// folders) and the folder the channel plan library, firmware and temporary folders default to.
struct StartupFolders
{
    QString baseDirectory;
    QString programFolder;
    // The base is the program's own (given or per-user), made on first start with its folders.
    bool ownBase = false;
};

// The per-user data folder of the program (~/.local/share/kaviro-remote on Linux).
QString userDataFolder();

// Whether a file can be made in the folder now (one is made and removed).
bool folderTakesFiles(const QString &folder);
// True for a program that cannot keep files beside itself: its folder takes no file, or it
// sits in an installed tree (bin/ beside share/applications/kaviro-remote.desktop), which counts
// for root too, who could write anywhere.
bool isInstalledProgram(const QString &programFolder);

// `explicitBase` (--base-dir) when given, everything in it; otherwise the per-user data folder
// for an installed program; otherwise the start-up directory with the folders beside the
// program, as a build tree or a copied folder has always run.
StartupFolders chooseStartupFolders(const QString &explicitBase, const QString &startDirectory,
                                    const QString &programFolder);

// The settings for the folders chosen. An own base is created with its working folders, so the
// user finds where to put plans, firmware and loader files from the first start.
void applyStartupSettings(RunSettings &settings, const StartupFolders &folders);
