// "kaviro-cli ports": what a user sees of each COM number before any meter is asked.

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
