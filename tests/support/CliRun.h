#pragma once

#include "tests/support/Programs.h"
#include "tests/support/TestRig.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// kaviro-cli run as a user runs it, in the rig's base folder: its exit status and everything it
// printed, stdout and stderr together.
struct CliRun
{
    int exitCode;
    QString out;
};

inline CliRun runCli(const TestRig &rig, const QStringList &args)
{
    QProcess cli;
    cli.setWorkingDirectory(rig.base());
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(cliProgram(), args);
    EXPECT_TRUE(cli.waitForFinished(120000));
    return {cli.exitCode(), QString::fromLocal8Bit(cli.readAll())};
}
