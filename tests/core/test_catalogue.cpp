// The measurement catalogue on SQLite (and PostgreSQL off Windows): store, search, imports, faults.

#include "loggers/Catalogue.h"
#include "tests/support/CatalogueFixtures.h"
#include "tests/support/Files.h"
#include "tests/support/LoggerFixtures.h"
#ifdef KAVIRO_TEST_POSTGRES
#include "tests/support/PostgresServer.h"
#endif
#include "tests/support/Programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace Catalogue;

namespace {

enum class Backend { Sqlite, Postgres };

// kaviro-cli as a user runs it: its status and what it printed.
ProgramRun runCli(const QStringList &args)
{
    return runProgram(cliProgram(), args);
}

class CatalogueTest : public ::testing::TestWithParam<Backend>
{
protected:
    // SetUp runs inside a fresh temporary directory, so each test starts with no catalogue of its
    // own. For SQLite, url becomes "sqlite:" followed by a file in that directory that is not yet
    // created. For PostgreSQL, createTestDatabase fills url with a database named "catalogue".
    void SetUp() override
    {
        if (GetParam() == Backend::Sqlite) {
            url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("catalogue.sqlite"));
            return;
        }
#ifdef KAVIRO_TEST_POSTGRES
        // Only the url filled in here is used afterwards; the server pointer goes out of scope
        // with this block.
        PostgresServer *server = nullptr;
        createTestDatabase(QStringLiteral("catalogue"), server, url);
#endif
    }

    // Every Store a test opens is built from the url set in SetUp, which is parsed again on each
    // call.
    Url parsed() const { return *parseUrl(url); }

    // Loggers of different visits, as files in a folder of their own.
    QString loggerFolder(const QString &name, int count, int channels = 6)
    {
        // Each folder lives under the test's temporary directory, so it is removed with it.
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        // Names are padded to four digits (i = 7 gives l0007.log), so they sort in index order.
        // Logger i is dated i days after 2024-01-01 and placed at "Block i".
        for (int i = 0; i < count; ++i)
            writeAll(QDir(folder).filePath(QStringLiteral("l%1.log").arg(i, 4, 10, QLatin1Char('0'))),
                     makeLogger(QDate(2024, 1, 1).addDays(i), QStringLiteral("Block %1").arg(i),
                                channels, i));
        return folder;
    }

    // Opens a Store of its own rather than reusing one, so it counts whatever other processes have
    // committed. Each call also fails the test if any digest appears on more than one entry.
    qint64 countEntries()
    {
        Store store(parsed());
        EXPECT_EQ(store.open(), Status::Ok) << store.errorText().toStdString();
        QSqlQuery q(store.database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*), count(DISTINCT digest) FROM entries")));
        EXPECT_TRUE(q.next());
        // An entry doubled would count twice here and once by its digest.
        EXPECT_EQ(q.value(0).toLongLong(), q.value(1).toLongLong());
        return q.value(0).toLongLong();
    }

    QTemporaryDir dir;
    QString url;
};

// The fields and channel values come back as the text of the logger, including the ">" and "<"
// prefixes. The file's bytes are kept unchanged.
TEST_P(CatalogueTest, KeepsEachLoggerOnceWithItsFieldsAndBytes)
{
    Store store(parsed());
    ASSERT_EQ(store.open(), Status::Ok) << store.errorText().toStdString();
    EXPECT_EQ(store.schemaVersion(), kSchemaVersion);
    ImportInfo info;
    info.technician = QStringLiteral("Marta");
    const ImportResult first = store.importBytes(kType3Logger, info);
    ASSERT_EQ(first.kind, ImportResult::Added) << first.reason.toStdString();

    // The entry is read back by the id the import returned, not found through a search.
    const Entry e = *store.entry(first.id);
    EXPECT_EQ(e.model, 44);
    EXPECT_EQ(e.slot, 0);
    EXPECT_EQ(e.date, QDate(2024, 3, 14));
    EXPECT_EQ(e.time, QStringLiteral("09:15:30"));
    EXPECT_EQ(e.plan, QStringLiteral("C21"));
    EXPECT_EQ(e.units, QStringLiteral("dBuV"));
    EXPECT_EQ(e.audioCarrier, QStringLiteral("FM"));
    EXPECT_EQ(e.threshold, QStringLiteral("OFF"));
    EXPECT_EQ(e.channelCount, 3);
    EXPECT_EQ(e.technician, QStringLiteral("Marta"));
    EXPECT_FALSE(e.receivedAt.isEmpty());
    const QList<Channel> channels = store.channels(first.id);
    ASSERT_EQ(channels.size(), 3);
    EXPECT_EQ(channels[0].name, QStringLiteral("CH21"));
    EXPECT_EQ(channels[0].modulation, QStringLiteral("QAM64"));
    EXPECT_EQ(channels[0].channelPower, QStringLiteral("65"));
    EXPECT_EQ(channels[0].mer, QStringLiteral("34"));
    EXPECT_EQ(channels[1].level, QStringLiteral("71"));
    EXPECT_EQ(channels[1].cn, QStringLiteral(">48"));
    EXPECT_EQ(channels[2].level, QStringLiteral("<40"));
    EXPECT_EQ(store.fileBytes(first.id), kType3Logger);

    // The same bytes again, whoever receives them: the one entry.
    info.technician = QStringLiteral("Jordi");
    const ImportResult again = store.importBytes(kType3Logger, info);
    EXPECT_EQ(again.kind, ImportResult::Duplicate);
    // A duplicate reports the id of the entry already stored, not a new one.
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(store.list({}).size(), 1);

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // Each rejected case is one small change to the accepted logger, so the rejection can only
    // come from that change.
    QByteArray multiple = kType3Logger;
    multiple.replace("DEVICE=KAVIRO-12 LT", "DEVICE=MULTIPLE LOGGER FILE");
    // Cuts the logger just before its "AUDIO CARRIER" line and appends a measures section, so
    // measurements follow a header that lacks its later fields.
    QByteArray noHeader = kType3Logger.left(kType3Logger.indexOf("AUDIO CARRIER"));
    noHeader += "[MEASURES]\r\nLOGGER=0\r\nNUMBER,CHANNEL,FREQUENCY\r\n";
    const std::vector<Case> rejected = {
        {"empty", {}},
        {"a channel plan", "#=====\r\nCHANNEL=21\r\n"},
        {"all loggers in one", multiple},
        {"another device", QByteArray(kType3Logger).replace("KAVIRO-12 LT", "OTHER METER")},
        {"no header", noHeader},
    };
    // Each rejection must carry a reason. The count of one entry afterwards shows that a rejected
    // import writes nothing.
    for (const Case &c : rejected) {
        SCOPED_TRACE(c.name);
        const ImportResult r = store.importBytes(c.bytes, info);
        EXPECT_EQ(r.kind, ImportResult::Rejected);
        EXPECT_FALSE(r.reason.isEmpty());
    }
    EXPECT_EQ(store.list({}).size(), 1);
}

TEST_P(CatalogueTest, SearchesByTextDateModelAndPlan)
{
    Store store(parsed());
    ASSERT_EQ(store.open(), Status::Ok) << store.errorText().toStdString();
    QList<qint64> ids;
    // Four loggers dated 2024-01-10, 02-10, 03-10 and 04-10, at "Block 0" to "Block 3", with five
    // channels each. Only the last one uses plan B7; the rest use C21.
    for (int i = 0; i < 4; ++i) {
        const ImportResult r = store.importBytes(
            makeLogger(QDate(2024, 1, 10).addMonths(i), QStringLiteral("Block %1").arg(i), 5, i,
                       i, i == 3 ? QByteArray("B7") : QByteArray("C21")),
            {});
        ASSERT_EQ(r.kind, ImportResult::Added);
        ids << r.id;
    }
    // From the cases below, the three texts are the site, the customer and the notes. Entry 3 gets
    // no details at all.
    ASSERT_TRUE(store.setDetails(ids[0], QStringLiteral("Torre Àgora"), QStringLiteral("Acme"),
                                 QStringLiteral("amplifier replaced")));
    ASSERT_TRUE(store.setDetails(ids[1], QStringLiteral("Torre Àgora"), QStringLiteral("Acme"), {}));
    ASSERT_TRUE(store.setDetails(ids[2], QStringLiteral("Hotel 50%"), {}, {}));

    struct Case
    {
        const char *name;
        Filter filter;
        QList<int> expected; // indexes into ids
    };
    // Starts from a default Filter and applies one lambda to it, so each case sets only the fields
    // it tests.
    const auto filter = [](auto &&set) {
        Filter f;
        set(f);
        return f;
    };
    // Results are compared as ordered lists. Here import order and date order are the same, so
    // either order of listing satisfies them.
    const std::vector<Case> cases = {
        {"everything", {}, {0, 1, 2, 3}},
        {"site, any case", filter([](Filter &f) { f.site = QStringLiteral("torre"); }), {0, 1}},
        {"customer", filter([](Filter &f) { f.text = QStringLiteral("ACME"); }), {0, 1}},
        {"notes", filter([](Filter &f) { f.text = QStringLiteral("amplifier"); }), {0}},
        {"location", filter([](Filter &f) { f.text = QStringLiteral("block 2"); }), {2}},
        {"channel name", filter([](Filter &f) { f.text = QStringLiteral("ch25"); }), {0, 1, 2, 3}},
        {"a % is a character", filter([](Filter &f) { f.text = QStringLiteral("50%"); }), {2}},
        {"date range",
         filter([](Filter &f) {
             f.from = QDate(2024, 2, 1);
             f.to = QDate(2024, 3, 10);
         }),
         {1, 2}},
        {"text and dates",
         filter([](Filter &f) {
             f.text = QStringLiteral("acme");
             f.from = QDate(2024, 2, 1);
         }),
         {1}},
        {"plan", filter([](Filter &f) { f.plan = QStringLiteral("B7"); }), {3}},
        {"model", filter([](Filter &f) { f.model = 44; }), {0, 1, 2, 3}},
        {"another model", filter([](Filter &f) { f.model = 41; }), {}},
    };
    // SCOPED_TRACE puts the case name on any failure, so a failing case can be told apart inside
    // the loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<qint64> found;
        for (const Entry &e : store.list(c.filter))
            found << e.id;
        QList<qint64> expected;
        for (int i : c.expected)
            expected << ids[i];
        EXPECT_EQ(found, expected);
    }
    // Only distinct sites are returned, in sorted order. Entry 3 has no site and contributes
    // nothing.
    EXPECT_EQ(store.sites(), (QStringList {QStringLiteral("Hotel 50%"), QStringLiteral("Torre Àgora")}));
    // Entries 0 and 1 share a site, and entry 0 is the earlier one. For an entry with nothing
    // before it, previousVisit returns 0.
    EXPECT_EQ(store.previousVisit(ids[1]), ids[0]);
    EXPECT_EQ(store.previousVisit(ids[0]), 0);
}

// The old schema is written straight through Qt's SQL drivers, bypassing Store, so that Store's
// open has to upgrade it.
TEST_P(CatalogueTest, MigratesACatalogueOfTheFirstSchema)
{
    {
        // The fixture as the first version of the program left it.
        QSqlDatabase db = QSqlDatabase::addDatabase(
            GetParam() == Backend::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
            QStringLiteral("fixture"));
        const Url u = parsed();
        if (u.isServer()) {
            db.setHostName(u.host);
            db.setPort(u.port);
            db.setUserName(u.user);
            db.setDatabaseName(u.database);
        } else {
            db.setDatabaseName(u.path);
        }
        // For a server the test database needs only host, port, user and name. A SQLite file needs
        // only its path.
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QString sql = QString::fromUtf8(readAll(QStringLiteral(KAVIRO_FIXTURES "/catalogue-v1.sql")));
        ASSERT_FALSE(sql.isEmpty());
        // Rewrites the SQLite-only DDL for PostgreSQL. For example, X'0a1b' becomes decode('0a1b',
        // 'hex') and BLOB columns become BYTEA.
        if (u.isServer()) {
            sql.replace(QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"),
                        QLatin1String("BIGSERIAL PRIMARY KEY"));
            sql.replace(QLatin1String(" BLOB "), QLatin1String(" BYTEA "));
            sql.replace(QLatin1String(" WITHOUT ROWID"), QString());
            sql.replace(QRegularExpression(QStringLiteral("X'([0-9a-f]*)'")),
                        QStringLiteral("decode('\\1', 'hex')"));
        }
        // Comment lines are for the reader.
        sql.remove(QRegularExpression(QStringLiteral("^--[^\n]*\n"),
                                      QRegularExpression::MultilineOption));
        QSqlQuery q(db);
        // Statements are split only where a semicolon ends a line, so a semicolon inside a line
        // stays in its statement.
        for (const QString &statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString() << "\n"
                                           << statement.toStdString();
        }
        // The fixture inserts its two rows with explicit ids, which leaves the sequence behind.
        // Setting it to 2 makes the next insert get id 3 instead of colliding with an existing
        // row.
        if (u.isServer())
            q.exec(QStringLiteral("SELECT setval('entries_id_seq', 2)"));
        db.close();
    }
    // The connection name can only be removed once every QSqlDatabase using it is gone, which is
    // why the block above closes first.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    Store store(parsed());
    // Opening must bring the catalogue up to kSchemaVersion by itself.
    ASSERT_EQ(store.open(), Status::Ok) << store.errorText().toStdString();
    EXPECT_EQ(store.schemaVersion(), kSchemaVersion);
    const QList<Entry> entries = store.list({});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].site, QStringLiteral("Escola Nova"));
    // Entries from the old schema must not come out marked as waiting.
    EXPECT_FALSE(entries[0].waiting);
    EXPECT_EQ(store.channels(entries[0].id).size(), 3);
    EXPECT_EQ(store.fileBytes(entries[0].id), kType3Logger);
    // The old catalogue goes on taking entries, and knows its own.
    EXPECT_EQ(store.importBytes(kType3Logger, {}).kind, ImportResult::Duplicate);
    EXPECT_EQ(store.importBytes(makeLogger(QDate(2025, 1, 1), {}, 4, 1), {}).kind,
              ImportResult::Added);
}

TEST_P(CatalogueTest, TwoProgramsImportingAtOnceDoubleNothing)
{
    // Both processes get identical arguments and start without waiting for each other, so they
    // race over the same 60 files.
    const QString folder = loggerFolder(QStringLiteral("in"), 60);
    QProcess a;
    QProcess b;
    const QStringList args = {QStringLiteral("--catalogue"), url, QStringLiteral("catalogue"),
                              QStringLiteral("import"), folder};
    a.start(cliProgram(), args);
    b.start(cliProgram(), args);
    // A process that is still running after 120 s fails the test rather than hanging it.
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    const QByteArray outA = a.readAllStandardOutput();
    const QByteArray outB = b.readAllStandardOutput();
    EXPECT_EQ(a.exitCode(), 0) << outA.toStdString();
    EXPECT_EQ(b.exitCode(), 0) << outB.toStdString();
    // Each file was added by one of them and found by the other.
    EXPECT_EQ(outA.count("\nadded ") + outA.startsWith("added ") + outB.count("\nadded ")
                  + outB.startsWith("added "),
              60);
    // Beyond the total of 60, countEntries fails if any logger was stored twice.
    EXPECT_EQ(countEntries(), 60);
}

TEST_P(CatalogueTest, AnImportKilledMidWayLosesNothingAndTheNextDoesTheRest)
{
    // 400 loggers with 40 channels each, so the import is still running when the test kills it.
    const QString folder = loggerFolder(QStringLiteral("in"), 400, 40);
    QProcess process;
    process.start(cliProgram(), {QStringLiteral("--catalogue"), url, QStringLiteral("catalogue"),
                                   QStringLiteral("import"), folder});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray out;
    // Reads output until 30 "added " lines have appeared, or the process has stopped on its own.
    while (out.count("added ") < 30 && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    // If the import finished first, no kill happened and the rest of the test would prove nothing.
    ASSERT_EQ(process.state(), QProcess::Running) << "the import ended before it was killed";
    process.kill();
    process.waitForFinished();
    const qint64 before = countEntries();
    // Every logger reported as added before the kill must still be there, so at least 30 entries
    // remain.
    EXPECT_GE(before, 30);
    EXPECT_LT(before, 400);

    const ProgramRun again = runCli({QStringLiteral("--catalogue"), url, QStringLiteral("catalogue"),
                              QStringLiteral("import"), folder});
    EXPECT_EQ(again.exitCode, 0);
    // With before = 120, the summary must read "280 added, 120 already in the catalogue, 0
    // skipped".
    EXPECT_TRUE(again.out.contains(
        QStringLiteral("%1 added, %2 already in the catalogue, 0 skipped").arg(400 - before).arg(before).toUtf8()))
        << again.out.right(200).toStdString();
    EXPECT_EQ(countEntries(), 400);
}

TEST_P(CatalogueTest, CommandLineListsShowsComparesAndExportsByteForByte)
{
    // Three loggers with four channels each, dated 2024-01-01 to 01-03.
    const QString folder = loggerFolder(QStringLiteral("in"), 3, 4);
    // A file that is not a logger is named and skipped, and the import still exits with 0.
    writeAll(QDir(folder).filePath(QStringLiteral("notes.log")), "not a logger\r\n");
    const QStringList base = {QStringLiteral("--catalogue"), url, QStringLiteral("catalogue")};
    ProgramRun run = runCli(base + QStringList {QStringLiteral("import"), folder});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("notes.log: not a logger's file")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("3 added, 0 already in the catalogue, 1 skipped"));

    // --from 2024-01-02 keeps the loggers of January 2 and 3, so the bound is inclusive. The first
    // element is January 2.
    run = runCli(base + QStringList {QStringLiteral("list"), QStringLiteral("--from"),
                                     QStringLiteral("2024-01-02"), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonArray array = QJsonDocument::fromJson(run.out.toUtf8()).array();
    ASSERT_EQ(array.size(), 2) << run.out.toStdString();
    const QJsonObject first = array.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("date")).toString(), QStringLiteral("2024-01-02"));
    EXPECT_EQ(first.value(QStringLiteral("location")).toString(), QStringLiteral("Block 1"));
    EXPECT_EQ(first.value(QStringLiteral("model")).toString(), QStringLiteral("KAVIRO-12 LT"));
    EXPECT_EQ(first.value(QStringLiteral("plan")).toString(), QStringLiteral("C21"));
    EXPECT_EQ(first.value(QStringLiteral("channel_count")).toInt(), 4);
    for (const char *key : {"id", "site", "customer", "slot"})
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;

    const QString id1 = QString::number(first.value(QStringLiteral("id")).toInteger());
    const QString id2 = QString::number(array.at(1).toObject().value(QStringLiteral("id")).toInteger());
    run = runCli(base + QStringList {QStringLiteral("show"), id1});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("LOCATION=Block 1\n"));
    EXPECT_TRUE(run.out.contains("CH21"));
    run = runCli(base + QStringList {QStringLiteral("compare"), id1, id2});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("CH22")) << run.out.toStdString();
    // Asking for an id that does not exist exits with 1.
    run = runCli(base + QStringList {QStringLiteral("show"), QStringLiteral("999")});
    EXPECT_EQ(run.exitCode, 1);

    const QString out = dir.filePath(QStringLiteral("out"));
    run = runCli(base + QStringList {QStringLiteral("export"), QStringLiteral("--all"),
                                     QStringLiteral("--dir"), out});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // Compared as sets because the exported file names are not checked, only their bytes.
    QSet<QByteArray> exported;
    for (const QString &name : QDir(out).entryList(QDir::Files))
        exported << readAll(QDir(out).filePath(name));
    QSet<QByteArray> original;
    // Rebuilds the names that loggerFolder wrote for the originals.
    for (int i = 0; i < 3; ++i)
        original << readAll(QDir(folder).filePath(QStringLiteral("l%1.log").arg(i, 4, 10, QLatin1Char('0'))));
    EXPECT_EQ(exported, original);

    // A report of them, each logger with what changed since the one before it; a kaviro-cli
    // built without the windows draws no report.
    run = runCli(base + QStringList {QStringLiteral("report"), QStringLiteral("--all"),
                                     QStringLiteral("--changes"), QStringLiteral("--pdf"),
                                     dir.filePath(QStringLiteral("report.pdf"))});
#ifdef KAVIRO_CLI_PRINTING
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF"));
#else
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("report.pdf"))));
#endif
}

// The test server runs where the build has it: not on Windows.
INSTANTIATE_TEST_SUITE_P(Backends, CatalogueTest,
#ifdef KAVIRO_TEST_POSTGRES
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
#else
                         ::testing::Values(Backend::Sqlite),
#endif
                         [](const auto &info) {
                             // These names become the suffix of each test's name in the output.
                             return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
                         });

// ---- SQLite's own faults ---------------------------------------------------------------

TEST(CatalogueFile, ABusyFileIsWaitedForThenNamedAndNeverHarmed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalogue.sqlite"));
    Store store(sqliteUrl(path));
    // The value passed to open here goes with the 250 ms lower bound checked at the busy import
    // below.
    ASSERT_EQ(store.open(300), Status::Ok);
    ASSERT_EQ(store.importBytes(kType3Logger, {}).kind, ImportResult::Added);
    {
        // Another program in the middle of writing.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("other"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so every other writer on the file
        // stays busy until the ROLLBACK below.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QElapsedTimer waited;
        waited.start();
        // The import waits for the lock first, then fails. It leaves the Store's status as Busy
        // and a reason that names it.
        const ImportResult r = store.importBytes(makeLogger(QDate(2024, 5, 1), {}, 3, 2), {});
        EXPECT_GE(waited.elapsed(), 250);
        EXPECT_EQ(r.kind, ImportResult::Failed);
        EXPECT_EQ(store.status(), Status::Busy);
        EXPECT_TRUE(r.reason.contains(QLatin1String("busy"))) << r.reason.toStdString();

        // A second program, whose lock on the file is the system's: kaviro-cli waits its 5 s
        // too, then says so and fails.
        const QString logger = dir.filePath(QStringLiteral("new.log"));
        writeAll(logger, makeLogger(QDate(2024, 5, 2), {}, 3, 3));
        QProcess cli;
        cli.setProcessChannelMode(QProcess::MergedChannels);
        waited.restart();
        cli.start(cliProgram(), {QStringLiteral("--catalogue"), QStringLiteral("sqlite:") + path,
                                   QStringLiteral("catalogue"), QStringLiteral("import"), logger});
        ASSERT_TRUE(cli.waitForFinished(60000));
        // The lower bound of 4500 ms sits just under the 5 s wait, which allows for timer slack.
        EXPECT_GE(waited.elapsed(), 4500);
        const QByteArray said = cli.readAll();
        EXPECT_EQ(cli.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains("is busy")) << said.toStdString();
        // The rollback releases the lock and drops anything written through the other connection.
        // That connection is closed before its name is removed.
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // The same logger that failed while the file was busy is now added, so the failed attempt left
    // no trace.
    EXPECT_EQ(store.importBytes(makeLogger(QDate(2024, 5, 1), {}, 3, 2), {}).kind,
              ImportResult::Added);
    EXPECT_EQ(store.list({}).size(), 2); // nothing of the busy program's
    QSqlQuery check(store.database());
    // SQLite's integrity_check returns a single row "ok" for a file with no damage.
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
}

TEST(CatalogueFile, ADamagedOrForeignFileIsNamedAndKeptAside)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> make;
    };
    const std::vector<Case> cases = {
        {"not SQLite", [](const QString &p) { writeAll(p, QByteArray(5000, 'x')); }},
        {"SQLite of another program",
         [](const QString &p) {
             {
                 QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                             QStringLiteral("foreign"));
                 db.setDatabaseName(p);
                 ASSERT_TRUE(db.open());
                 QSqlQuery(db).exec(QStringLiteral("CREATE TABLE songs (title TEXT)"));
                 db.close();
             }
             QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
         }},
        {"a catalogue with its pages overwritten",
         [](const QString &p) {
             {
                 // The Store is destroyed before the raw rewrite, so its connection does not hold
                 // the file while the pages are overwritten.
                 Store s(sqliteUrl(p));
                 ASSERT_EQ(s.open(), Status::Ok);
                 for (int i = 0; i < 20; ++i)
                     s.importBytes(makeLogger(QDate(2024, 1, 1).addDays(i), {}, 30, i), {});
             }
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // The first 4096 bytes are kept and everything after them is overwritten with one
             // repeated byte.
             f.seek(4096);
             f.write(QByteArray(f.size() - 4096, '\x5a'));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file named after it, for example "not SQLite.sqlite".
        const QString path = dir.filePath(QStringLiteral("%1.sqlite").arg(c.name));
        c.make(path);
        const QByteArray damaged = readAll(path);
        Status status = Status::Ok;
        {
            Store store(sqliteUrl(path));
            // Damage may only show up on the first query, so the list is run when open succeeds
            // and status is read afterwards.
            status = store.open();
            if (status == Status::Ok)
                store.list({});
            status = store.status();
            EXPECT_EQ(status, Status::Damaged) << store.errorText().toStdString();
            EXPECT_TRUE(store.errorText().contains(QLatin1String("damaged")));
        }
        // The damaged file goes to a name containing ".damaged-" with its bytes unchanged. The
        // original path no longer holds it, so a fresh catalogue opens there.
        const QString aside = setAsideDamaged(path);
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_TRUE(aside.contains(QLatin1String(".damaged-")));
        EXPECT_EQ(readAll(aside), damaged);
        Store fresh(sqliteUrl(path));
        EXPECT_EQ(fresh.open(), Status::Ok);
        EXPECT_EQ(fresh.importBytes(kType3Logger, {}).kind, ImportResult::Added);
    }
}

} // namespace
