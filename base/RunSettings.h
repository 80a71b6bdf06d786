#pragma once

#include <QString>

// The values that hold for the whole run. main owns the one instance and hands it to whatever
// needs it, so a test can start from a fresh one.
struct RunSettings
{
    QString BaseDirectory; // start-up, --base-dir or per-user folder: "st.stg", ports/, work
    QString ActivePort = QStringLiteral("1"); // COM number as decimal text
    int ActiveBaud = 19200; // 19200 or 57600
    int ModelCode = 44; // 40..45, see link/Models.h
    QString ChannelDirectory; // channel plan library
    QString VersionDirectory; // firmware files
    QString TempDirectory; // working copies of the group editor
    int PrintFontSize = 6;
};
