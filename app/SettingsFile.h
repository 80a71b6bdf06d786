#pragma once

#include <QString>

// "st.stg": the COM port and the three working folders, one "KEY=value" line each.
namespace SettingsFile {

inline constexpr const char *kFileName = "st.stg";

struct Values
{
    QString port;
    QString library;
    QString version;
    QString temp;
};

// Replaces each value whose key occurs in the file and keeps the others. False when the file
// cannot be opened (nothing changes).
bool read(const QString &path, Values &values);
// False when the file cannot be created. The old file is replaced only once the new one is
// complete.
bool write(const QString &path, const Values &values);
// Sets the PORT line alone, every other line kept as it is (one is added when the file has none;
// a missing file is made with the banner). The old file is replaced only once the new one is
// complete. False when it cannot be written.
bool writePort(const QString &path, const QString &port);

} // namespace SettingsFile
