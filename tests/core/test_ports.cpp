// "kaviro-cli ports": what a user sees of each COM number before any meter is asked.

#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lines `ports` prints for the rig's ports folder, blanks squeezed.
QStringList portsLines(const TestRig &rig)
{
    QProcess cli;
    cli.start(cliProgram(), {"--base-dir", rig.base(), "ports"});
    if (!cli.waitForFinished(30000))
        return {"(did not finish)"};
    EXPECT_EQ(cli.exitCode(), 0);
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, who may open any device: the no-permission state "
                        "cannot be shown; run the tests as an ordinary user to check it";
    TestRig rig;
    auto locked = linkSilentPort(rig, 3);
    ASSERT_TRUE(locked);
    ASSERT_EQ(::chmod(locked->devicePath().toLocal8Bit().constData(), 0), 0);
    const QStringList lines = portsLines(rig);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.at(0), "COM3 " + locked->devicePath() + " no permission");
#ifdef Q_OS_LINUX
    EXPECT_EQ(lines.value(1), "add your user to the dialout group and log in again");
#endif
}

} // namespace
