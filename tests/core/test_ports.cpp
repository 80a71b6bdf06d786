// "kaviro-cli ports": what a user sees of each COM number before any meter is asked.

#include "link/AdapterIdentity.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lines `ports` prints for the rig's ports folder, blanks squeezed, run as `program` by `cli`.
QStringList portsLines(const TestRig &rig, QProcess &cli, const QString &program)
{
    cli.start(program, {"--base-dir", rig.base(), "ports"});
    if (!cli.waitForFinished(30000))
        return {"(did not finish)"};
    EXPECT_EQ(cli.exitCode(), 0);
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}
QStringList portsLines(const TestRig &rig)
{
    QProcess cli;
    return portsLines(rig, cli, cliProgram());
}

TEST(PortsCommand, FreeBusyAndMissing)
{
    TestRig rig;
    auto free = linkSilentPort(rig, 1);
    auto held = linkSilentPort(rig, 2);
    ASSERT_TRUE(free && held);
    QSerialPort holder; // another program on COM2
    holder.setPortName(held->devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_TRUE(QFile::link("/nonexistent/ttyUSB7", comLinkPath(rig.portsDir(), 4)));

    EXPECT_EQ(portsLines(rig),
              (QStringList {
                  "COM1 " + free->devicePath() + " free",
                  "COM2 " + held->devicePath() + " busy (another program holds it)",
                  "close the program that uses it",
                  "COM4 /nonexistent/ttyUSB7 missing (the device is gone)",
                  "plug the adapter in again or correct the ports folder",
              }));

    // Let go, COM2 is free again; the listing itself held nothing.
    holder.close();
    EXPECT_EQ(portsLines(rig).at(1), "COM2 " + held->devicePath() + " free");
}

TEST(PortsCommand, NoPermission)
{
    TestRig rig;
    auto locked = linkSilentPort(rig, 3);
    ASSERT_TRUE(locked);
    ASSERT_EQ(::chmod(locked->devicePath().toLocal8Bit().constData(), 0), 0);

    // Root may open any device: the listing then runs as nobody, from a copy of the program that
    // user can reach (the build tree may lie in a private home), over a base it can read.
    QProcess cli;
    QString program = cliProgram();
    if (::geteuid() == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        program = QDir(rig.base()).filePath("kaviro-cli");
        ASSERT_TRUE(QFile::copy(cliProgram(), program));
        ASSERT_EQ(::chmod(rig.base().toLocal8Bit().constData(), 0755), 0);
        cli.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        });
    }
    const QStringList lines = portsLines(rig, cli, program);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.at(0), "COM3 " + locked->devicePath() + " no permission");
#ifdef Q_OS_LINUX
    EXPECT_EQ(lines.value(1), "add your user to the dialout group and log in again");
#endif
}

} // namespace

TEST(AdapterIdentity, BothFormsOfWindowsInstanceIds)
{
    const struct
    {
        const char *instance;
        const char *vidPid;
        const char *serial;
        bool bluetooth;
    } cases[] = {
        {"USB\\VID_0403&PID_6001\\A12345BC", "0403:6001", "A12345BC", false},
        // The FTDI driver's own form, with the channel letter after the serial number.
        {"FTDIBUS\\VID_0403+PID_6001+A12345BCA\\0000", "0403:6001", "A12345BC", false},
        {"ftdibus\\vid_0403+pid_6015+DK0AB1CDB\\0000", "0403:6015", "DK0AB1CD", false},
        // CH340: no serial number, Windows makes one up with '&'.
        {"USB\\VID_1A86&PID_7523\\5&2A3B4C5D&0&2", "1a86:7523", "", false},
        {"BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0002\\7&1D5B2C&0&000000000000_00000000",
         "", "", true},
        {"ACPI\\PNP0501\\1", "", "", false},
        {"", "", "", false},
    };
    for (const auto &c : cases) {
        const auto identity = adapterIdentity(QString::fromLatin1(c.instance));
        EXPECT_EQ(identity.vidPid, QString::fromLatin1(c.vidPid)) << c.instance;
        EXPECT_EQ(identity.serialNumber, QString::fromLatin1(c.serial)) << c.instance;
        EXPECT_EQ(identity.bluetooth, c.bluetooth) << c.instance;
    }
}

TEST(PortsCommand, ListsPortsAboveCom41)
{
    TestRig rig;
    auto high = linkSilentPort(rig, 57);
    ASSERT_TRUE(high);
    EXPECT_EQ(portsLines(rig), (QStringList {"COM57 " + high->devicePath() + " free"}));
}
