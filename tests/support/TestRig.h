#pragma once

#include "app/JobTable.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/SystemSerialDevice.h"
#include "tests/support/FastClock.h"
#include "tests/support/ScriptedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

// A fresh program in a fresh folder: run-wide settings with BaseDirectory in a temporary folder
// (so its ports/ folder maps the COM numbers), the real link over the real serial device, a
// scripted Interaction and the message routine over it.
struct TestRig
{
    QTemporaryDir folder;
    RunSettings settings;
    SystemSerialDevice device;
    SystemPortMap ports{settings};
    PortSerie port{device, ports, SteadyClock::instance(), settings};
    ScriptedInteraction interaction;
    Messages messages{interaction};
    AppContext context{settings, port, interaction, messages, SteadyClock::instance(),
                       programJobTable(), {}};
    // The same program with the fixed waits of its jobs and flows a hundred times shorter; the
    // link's time-outs stay real.
    FastClock fastClock{100};
    AppContext fastContext = withClock(context, fastClock);

    TestRig()
    {
        settings.BaseDirectory = folder.path();
        settings.ChannelDirectory = QDir(folder.path()).filePath(QStringLiteral("Channel"));
        settings.VersionDirectory = QDir(folder.path()).filePath(QStringLiteral("Version"));
        settings.TempDirectory = QDir(folder.path()).filePath(QStringLiteral("Temp"));
        QDir(folder.path()).mkpath(QStringLiteral("ports"));
    }
    QString base() const { return folder.path(); }
    QString portsDir() const { return QDir(folder.path()).filePath(QStringLiteral("ports")); }
};
