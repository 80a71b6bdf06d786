#pragma once

// What the screenshot programs share: letting the windows draw, saving a picture and saying so,
// the folder the pictures go to (the first argument, else the current one), and dialogs that
// answer themselves.

#include "app/JobTable.h"
#include "app/Language.h"
#include "app/ui/QtInteraction.h"
#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/MeterRig.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "tests/support/FastClock.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QThread>
#include <cstdio>

namespace shots {

// Lets queued events, timers and repaints run for about rounds × pause.
inline void settle(int rounds = 20, int pauseMs = 10)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(pauseMs);
    }
}

// The windows speak the system's language (LANG=es_ES.UTF-8 makes the Spanish pictures).
inline void useSystemLanguage(QApplication &app)
{
    installTranslators(app, systemLanguage());
}

inline bool save(const QImage &image, const QString &path)
{
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The output folder, made when missing.
inline QString outputFolder(int argc, char **argv)
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    return out;
}

// A program's run-wide state without a meter, for windows that are only looked at: settings over
// a base folder, the link, the real dialogs and the message routine.
struct Program
{
    explicit Program(const QString &base) { settings.BaseDirectory = base; }
    RunSettings settings;
    QtSerialDevice device;
    SystemPortMap ports {settings};
    PortSerie port {device, ports, SteadyClock::instance(), settings};
    QtInteraction interaction;
    Messages messages {interaction};
    AppContext context {settings, port, interaction, messages, SteadyClock::instance(),
                        programJobTable(), {}};
};

// Prints each message instead of holding the run on a box nobody clicks; questions are answered
// OK (or Yes), file dialogs cancelled.
class ConsoleInteraction : public Interaction
{
public:
    using Interaction::showMessage; // with details: the text, then the details
    void showMessage(const QString &caption, const QString &text, Icon) override
    {
        std::printf("message: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    Answer ask(const QString &caption, const QString &text, Buttons buttons, Icon) override
    {
        std::printf("asked: %s: %s\n", qPrintable(caption), qPrintable(text));
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    bool offerReconnect() override { return false; }
    QString openFile(const FileDialog &) override { return {}; }
    QString saveFile(const FileDialog &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool printSetup() override { return false; }
};

// An emulated meter on COM1 of a scratch base directory, and what the windows need to drive it:
// the settings name the folders a window looks in and the dialogs answer themselves.
struct MeterWindows
{
    explicit MeterWindows(const sim::Scenario &scenario)
        : rig(scenario)
    {
        rig.settings.ChannelDirectory = rig.path(QStringLiteral("Channel"));
        rig.settings.VersionDirectory = rig.path(QStringLiteral("Version"));
        rig.settings.TempDirectory = rig.path(QStringLiteral("Temp"));
    }

    bench::MeterRig<> rig;
    ConsoleInteraction interaction;
    Messages messages {interaction};
    AppContext context {rig.settings, rig.port, interaction, messages, SteadyClock::instance(),
                        programJobTable(), {}};
    // The same with the jobs' fixed waits a hundred times shorter, for windows that run a job.
    FastClock fastClock {100};
    AppContext fastContext = withClock(context, fastClock);
};

} // namespace shots
