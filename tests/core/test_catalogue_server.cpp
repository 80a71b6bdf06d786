// The catalogue with a team's PostgreSQL server, and receptions from the emulator (Linux only).

#include "loggers/Catalogue.h"
#include "loggers/CatalogueRecorder.h"
#include "tests/support/CatalogueFixtures.h"
#include "tests/support/CliRun.h"
#include "tests/support/Files.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <signal.h>
#include <thread>

using namespace Catalogue;

namespace {

// ---- The team's server --------------------------------------------------------------------

class CatalogueServer : public ::testing::Test
{
protected:
    // Creates a database named "team" on the test server. The server pointer is kept so tests can
    // stop and restart it.
    void SetUp() override
    {
        createTestDatabase(QStringLiteral("team"), server, url);
    }
    QTemporaryDir dir;
    PostgresServer *server = nullptr;
    QString url;
};

TEST_F(CatalogueServer, AServerStoppedMidPushLosesAndDoublesNothing)
{
    // The local catalogue is filled first: 150 loggers of 140 channels each, so a push takes long
    // enough to be interrupted.
    Store local(sqliteUrl(dir.filePath(QStringLiteral("laptop.sqlite"))));
    ASSERT_EQ(local.open(), Status::Ok);
    constexpr int kLoggers = 150;
    for (int i = 0; i < kLoggers; ++i)
        ASSERT_EQ(local.importBytes(makeLogger(QDate(2023, 1, 1).addDays(i), {}, 140, i), {}).kind,
                  ImportResult::Added);

    PushResult first;
    {
        Store team(*parseUrl(url));
        ASSERT_EQ(team.open(), Status::Ok);
        const qint64 pid = server->pid();
        // The thread sends SIGINT to the server 400 ms after it starts. PostgreSQL takes that as a
        // fast shutdown, cutting the push off in the middle.
        std::thread stopper([pid] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            ::kill(static_cast<pid_t>(pid), SIGINT);
        });
        first = push(local, team, false);
        stopper.join();
    }
    // Makes sure the server is fully stopped before the restart below.
    server->stop();
    EXPECT_NE(first.status, Status::Ok) << "the push ended before the server stopped";
    EXPECT_LT(first.copied, kLoggers);
    QString error;
    ASSERT_TRUE(server->restart(&error)) << error.toStdString();

    Store team(*parseUrl(url));
    ASSERT_EQ(team.open(), Status::Ok) << team.errorText().toStdString();
    const PushResult second = push(local, team, false);
    EXPECT_EQ(second.status, Status::Ok) << second.error.toStdString();
    // Together the two pushes copy every logger once. alreadyThere equal to first.copied shows
    // that each copy the first push reported was committed.
    EXPECT_EQ(first.copied + second.copied, kLoggers);
    EXPECT_EQ(second.alreadyThere, first.copied);
    QSqlQuery q(team.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*), count(DISTINCT digest) FROM entries")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kLoggers);
    EXPECT_EQ(q.value(1).toInt(), kLoggers);
    // Nothing copied twice on the next push.
    const PushResult third = push(local, team, false);
    EXPECT_EQ(third.copied, 0);
    EXPECT_EQ(third.alreadyThere, kLoggers);
}

TEST_F(CatalogueServer, ReceivedLoggersWaitLocallyUntilTheServerAnswers)
{
    CatalogueRecorder::Settings settings;
    settings.technician = QStringLiteral("Marta");
    settings.local = sqliteUrl(dir.filePath(QStringLiteral("local.sqlite")));
    // Same server address but the next port, where nothing listens, so the recorder cannot reach a
    // catalogue.
    Url gone = *parseUrl(url);
    gone.port += 1; // no server there
    settings.catalogue = gone;

    const QByteArray a = makeLogger(QDate(2024, 6, 1), QStringLiteral("Hall"), 5, 1);
    const QByteArray b = makeLogger(QDate(2024, 6, 2), QStringLiteral("Roof"), 5, 2);
    CatalogueRecorder::Outcome outcome = CatalogueRecorder::record({a}, 44, settings);
    EXPECT_EQ(outcome.added, 1);
    // With no server, the logger is stored in the local catalogue and marked as waiting.
    EXPECT_TRUE(outcome.keptLocally);
    EXPECT_TRUE(outcome.message.contains(QLatin1String("not yet on the server")));
    {
        Store local(settings.local);
        ASSERT_EQ(local.open(), Status::Ok);
        Filter waiting;
        waiting.waitingOnly = true;
        EXPECT_EQ(local.list(waiting).size(), 1);
    }

    settings.catalogue = *parseUrl(url);
    // Once the server answers, the waiting logger is sent along with the new one, which gives sent
    // = 2 and empties the waiting list.
    outcome = CatalogueRecorder::record({b}, 44, settings);
    EXPECT_FALSE(outcome.keptLocally) << outcome.message.toStdString();
    EXPECT_EQ(outcome.sent, 2);
    Store local(settings.local);
    ASSERT_EQ(local.open(), Status::Ok);
    Filter waiting;
    waiting.waitingOnly = true;
    EXPECT_TRUE(local.list(waiting).isEmpty());
    Store team(settings.catalogue);
    ASSERT_EQ(team.open(), Status::Ok);
    const QList<Entry> onServer = team.list({});
    ASSERT_EQ(onServer.size(), 2);
    // The technician from the settings travels with the entry to the server.
    EXPECT_EQ(onServer[0].technician, QStringLiteral("Marta"));
    EXPECT_FALSE(onServer[0].waiting);
}

// ---- Every reception goes in --------------------------------------------------------------

TEST(CatalogueReception, EveryLoggerTheCommandLineReceivesGoesInOnce)
{
    TestRig rig;
    const auto meter = startMeter(rig, 1, meterScenario(QStringLiteral("KAVIRO-6 VELTANO/S")));
    ASSERT_TRUE(meter);
    const QString catalogue
        = QStringLiteral("sqlite:") + QDir(rig.base()).filePath(QStringLiteral("c.sqlite"));
    // Every run targets the SQLite catalogue in the rig's base folder and the emulated meter on
    // port 1.
    const auto cli = [&](const QStringList &args) {
        return runCli(rig, QStringList {QStringLiteral("--catalogue"), catalogue,
                                        QStringLiteral("loggers")}
                               + args + QStringList {QStringLiteral("--port"), QStringLiteral("1")});
    };
    EXPECT_EQ(cli({QStringLiteral("all")}).exitCode, 0);
    const auto count = [&] {
        Store store(*parseUrl(catalogue));
        EXPECT_EQ(store.open(), Status::Ok);
        return store.list({}).size();
    };
    // "all" from the emulated meter gives three entries.
    EXPECT_EQ(count(), 3);
    // The same loggers again, one by one and in one file: the same bytes, no new entry.
    EXPECT_EQ(cli({QStringLiteral("get"), QStringLiteral("2")}).exitCode, 0);
    EXPECT_EQ(cli({QStringLiteral("all"), QStringLiteral("--single-file"),
                   QStringLiteral("all.log")})
                  .exitCode,
              0);
    EXPECT_EQ(count(), 3);
    Store store(*parseUrl(catalogue));
    ASSERT_EQ(store.open(), Status::Ok);
    const QList<Entry> entries = store.list({});
    const auto slot2 = std::find_if(entries.begin(), entries.end(),
                                    [](const Entry &e) { return e.slot == 2; });
    ASSERT_NE(slot2, entries.end());
    EXPECT_EQ(slot2->model, 41);
    // Exported, an entry is the file the download wrote.
    EXPECT_EQ(store.fileBytes(slot2->id),
              readAll(QDir(rig.base()).filePath(QStringLiteral("temp/temp02.log"))));
}

} // namespace
