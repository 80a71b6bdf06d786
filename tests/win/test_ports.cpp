// The Windows names of the COM ports: what the program opens and how the system's list is read.
// Built for Windows only (tests/win/).

#include "app/StartupSettings.h"
#include "base/RunSettings.h"
#include "link/PortMap.h"
#include "link/WinPortList.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(WinPorts, DevicePathsAndListedNames)
{
    RunSettings settings;
    const SystemPortMap map(settings);
    EXPECT_EQ(map.devicePath(1), QStringLiteral("\\\\.\\COM1"));
    EXPECT_EQ(map.devicePath(10), QStringLiteral("\\\\.\\COM10"));
    EXPECT_EQ(map.devicePath(0), QString());

    const struct
    {
        const char *device;
        const char *name;
    } cases[] = {
        {"\\\\.\\COM3", "COM3"},   {"COM12", "COM12"},  {"com7", "COM7"},
        {"\\\\.\\com41", "COM41"}, {"COM0", ""},        {"\\\\.\\COM", ""},
        {"/dev/ttyS0", ""},        {"\\\\?\\COM3", ""}, {"LPT1", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(winPortName(QString::fromLatin1(c.device)), QString::fromLatin1(c.name))
            << c.device;
}

// scripts/windows.sh makes an immutable folder and names it in KAVIRO_IMMUTABLE_DIR: its
// attributes say it may be written, as NTFS says of a folder under Program Files, but it takes
// no file.
TEST(WinStartup, APortableCopyInAFolderThatTakesNoFileUsesThePerUserFolder)
{
    const QString locked = qEnvironmentVariable("KAVIRO_IMMUTABLE_DIR");
    if (locked.isEmpty())
        GTEST_SKIP() << "KAVIRO_IMMUTABLE_DIR is not set";
    EXPECT_TRUE(QFileInfo(locked).isWritable()) << "the attributes say yes";
    EXPECT_FALSE(folderTakesFiles(locked));
    const StartupFolders chosen = chooseStartupFolders({}, QDir::tempPath(), locked);
    EXPECT_TRUE(chosen.ownBase);
    EXPECT_EQ(chosen.baseDirectory, userDataFolder());
}
