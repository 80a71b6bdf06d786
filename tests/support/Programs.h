#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built programs, for tests that run them as a user would.
inline QString cliProgram()
{
#ifdef KAVIRO_CLI_PATH
    return QStringLiteral(KAVIRO_CLI_PATH);
#else
    // Windows: the one beside the tests, where the DLLs are.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kaviro-cli.exe");
#endif
}
inline QString simProgram()
{
#ifdef KAVIRO_SIM_PATH
    return QStringLiteral(KAVIRO_SIM_PATH);
#else
    return {};
#endif
}
inline QString remoteProgram()
{
#ifdef KAVIRO_REMOTE_PATH
    return QStringLiteral(KAVIRO_REMOTE_PATH);
#else
    return {};
#endif
}

// How a program is run: where, with which environment, and whether its two outputs are one.
struct RunOptions
{
    QString workingDirectory; // empty: the test's own
    QStringList unset; // variables the program does not get ("DISPLAY")
    QList<QPair<QString, QString>> set; // and those it gets from the test
    bool mergeChannels = false; // stderr into `out`
    int timeoutMs = 120000;
};

// What a program did: its exit status (-1 when it did not end in time) and what it printed,
// with Windows' CR LF read as line ends.
struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramRun runProgram(const QString &program, const QStringList &args,
                             const RunOptions &options = {})
{
    QProcess process;
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : options.unset)
        environment.remove(name);
    for (const auto &[name, value] : options.set)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    if (options.mergeChannels)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    ProgramRun run;
    if (!process.waitForFinished(options.timeoutMs))
        return run;
    run.exitCode = process.exitCode();
    const auto text = [](QByteArray bytes) {
        return QString::fromLocal8Bit(bytes.replace("\r\n", "\n"));
    };
    run.out = text(process.readAllStandardOutput());
    run.err = text(process.readAllStandardError());
    return run;
}
