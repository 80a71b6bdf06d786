// kaviro-sim: the emulated meter on a pseudo-terminal, for the demo and for trying the program
// without an instrument.

#include "sim/Scenario.h"
#include "sim/Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <pthread.h>

// Builds the meter's Scenario in layers. It starts from the built-in one, lets a JSON file replace
// it whole, then applies each option on top, so --baud overrides the file's rate. A bad baud,
// state or file ends the program with status 2 before any pseudo-terminal exists. With
// --print-scenario it writes the finished JSON and exits. Otherwise it starts a Simulator, prints
// the device path as the first stdout line, and blocks until SIGINT or SIGTERM, then stops it.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kaviro-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KAVIRO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Emulated signal-level meter on a pseudo-terminal. Prints the device path on its "
        "first line and serves until interrupted."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Also reach the meter through a symlink at PATH "
                                                 "(such as ports/COM3)."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption scenarioFile(QStringLiteral("scenario"),
                                          QStringLiteral("Meter described by a JSON scenario."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Line rate the meter uses: 19200 or 57600."),
                                  QStringLiteral("RATE"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Model name the meter reports."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("State at start: boot, loader or version."),
                                   QStringLiteral("STATE"));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Bytes take their wire time at the line rate."));
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Write every command received to FILE, one "
                                                   "a line."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption print(QStringLiteral("print-scenario"),
                                   QStringLiteral("Print the scenario as JSON and exit."));
    parser.addOptions({link, scenarioFile, baud, model, state, pace, record, print});
    parser.process(app);

    // Every refusal goes through here, so a bad option gives one stderr line with the program's
    // prefix and exit status 2, apart from the 0 of a normal run.
    auto fail = [](const QString &message) {
        std::fprintf(stderr, "kaviro-sim: %s\n", qPrintable(message));
        return 2;
    };

    sim::Scenario scenario = sim::Scenario::builtIn();
    if (parser.isSet(scenarioFile)) {
        QString error;
        const auto loaded = sim::Scenario::load(parser.value(scenarioFile), &error);
        if (!loaded)
            return fail(error);
        scenario = *loaded;
    }
    if (parser.isSet(baud)) {
        // Text that is not a number gives 0 from toInt, which the check below refuses like any
        // other rate.
        scenario.baud = parser.value(baud).toInt();
        if (scenario.baud != 19200 && scenario.baud != 57600)
            return fail(QStringLiteral("--baud is 19200 or 57600"));
    }
    if (parser.isSet(model))
        scenario.model = parser.value(model);
    if (parser.isSet(state)) {
        const auto chosen = sim::stateFromName(parser.value(state));
        if (!chosen)
            return fail(QStringLiteral("--state is boot, loader or version"));
        scenario.state = *chosen;
    }
    if (parser.isSet(pace))
        scenario.pacing = true;

    // Printing comes after every override, so the JSON is exactly the scenario a run with these
    // options would serve; no pseudo-terminal or record file is made.
    if (parser.isSet(print)) {
        const QByteArray json = scenario.toJson();
        std::fwrite(json.constData(), 1, json.size(), stdout);
        return 0;
    }

    // The serving thread must not take the signals: main waits for them below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of the thread that creates it, so this must come before
    // start() spawns the serving thread. Blocked, the signals stay pending for sigwait below
    // instead of killing the process before stop() removes the link.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::Simulator meter(scenario);
    // The record file is set before start(), as Simulator requires.
    if (parser.isSet(record) && !meter.setRecordFile(parser.value(record)))
        return fail(QStringLiteral("cannot write %1").arg(parser.value(record)));
    // Without --link the value is empty, which start() takes as no symlink at all.
    if (!meter.start(parser.value(link)))
        return fail(meter.errorString());

    std::printf("%s\n", qPrintable(meter.devicePath()));
    // When stdout is a pipe it is fully buffered; the flush lets a parent read the path as soon as
    // the meter serves.
    std::fflush(stdout);

    int signal = 0;
    // Either signal ends the wait. Which one arrived is not used; stop() then closes the
    // pseudo-terminal and removes the link.
    sigwait(&stopSignals, &signal);
    meter.stop();
    return 0;
}
