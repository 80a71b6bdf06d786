#pragma once

#include "tests/support/Programs.h"
#include "tests/support/TestRig.h"

#include <gtest/gtest.h>

// kaviro-cli run as a user runs it, in the rig's base folder: its exit status and everything it
// printed, stdout and stderr together.
using CliRun = ProgramRun;

inline CliRun runCli(const TestRig &rig, const QStringList &args)
{
    RunOptions options;
    options.workingDirectory = rig.base();
    options.mergeChannels = true;
    const CliRun run = runProgram(cliProgram(), args, options);
    EXPECT_NE(run.exitCode, -1) << "kaviro-cli did not end: " << args.join(' ').toStdString();
    return run;
}
