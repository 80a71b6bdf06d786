#include "loggers/Catalogue.h"

#include "base/Csv.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerReport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <cmath>

namespace Catalogue {

namespace {

namespace LogKeys = LoggerDecoding::LogKeys;

// The columns of the channels table, in the order of the Channel's fields.
constexpr const char *kChannelColumns[kChannelFields] = {
    "name", "frequency", "bandwidth", "freq_offset", "modulation", "annex", "symbol_rate",
    "level", "va", "cn", "channel_power", "mer", "ber",
};
constexpr const char *kChannelNames[kChannelFields] = {
    "Name", "Freq", "Bw", "Offset", "Mod", "Annex", "S.R.", "Level", "V/A", "C/N", "Ch.Pwr",
    "MER", "BER",
};
QString *fieldOf(Channel &c, int field)
{
    QString *const fields[kChannelFields] = {
        &c.name, &c.frequency, &c.bandwidth, &c.offset, &c.modulation, &c.annex, &c.symbolRate,
        &c.level, &c.va, &c.cn, &c.channelPower, &c.mer, &c.ber,
    };
    return fields[field];
}

constexpr char kEntryColumns[]
    = "id, digest, model, slot, measured_on, measured_at, location, plan, units, audio_carrier, "
      "audio_frequency, threshold, logger_type, channel_count, received_at, technician, site, "
      "customer, notes, waiting";

// The schema step by step: step n turns version n - 1 into version n. A step's texts hold the
// two dialects' differences as {ID}, {BLOB} and {NOROWID}.
const QStringList &migrationStep(int version)
{
    static const QList<QStringList> steps = {
        {
            "CREATE TABLE catalogue_schema (version INTEGER NOT NULL)",
            "INSERT INTO catalogue_schema (version) VALUES (0)",
            "CREATE TABLE entries (id {ID}, digest TEXT NOT NULL UNIQUE, model INTEGER NOT NULL, "
            "slot INTEGER NOT NULL, measured_on TEXT NOT NULL, measured_at TEXT NOT NULL, "
            "location TEXT NOT NULL, plan TEXT NOT NULL, units TEXT NOT NULL, "
            "audio_carrier TEXT NOT NULL, audio_frequency TEXT NOT NULL, "
            "threshold TEXT NOT NULL, logger_type INTEGER NOT NULL, "
            "channel_count INTEGER NOT NULL, received_at TEXT NOT NULL, "
            "technician TEXT NOT NULL, site TEXT NOT NULL, customer TEXT NOT NULL, "
            "notes TEXT NOT NULL, search_text TEXT NOT NULL, file_bytes {BLOB} NOT NULL)",
            "CREATE TABLE channels (entry_id INTEGER NOT NULL REFERENCES entries(id) ON DELETE "
            "CASCADE, position INTEGER NOT NULL, name TEXT NOT NULL, frequency TEXT NOT NULL, "
            "bandwidth TEXT NOT NULL, freq_offset TEXT NOT NULL, modulation TEXT NOT NULL, "
            "annex TEXT NOT NULL, symbol_rate TEXT NOT NULL, level TEXT NOT NULL, va TEXT NOT "
            "NULL, cn TEXT NOT NULL, channel_power TEXT NOT NULL, mer TEXT NOT NULL, ber TEXT NOT "
            "NULL, PRIMARY KEY (entry_id, position)){NOROWID}",
            "CREATE INDEX entries_measured ON entries (measured_on)",
        },
        {
            // Entries kept locally while the team's server did not answer.
            "ALTER TABLE entries ADD COLUMN waiting INTEGER NOT NULL DEFAULT 0",
            "CREATE INDEX entries_site ON entries (site)",
            "CREATE INDEX channels_name ON channels (name)",
        },
    };
    return steps.at(version - 1);
}

// Texts are never NULL in the catalogue: an empty field is an empty text.
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(s);
}

QString dialect(QString sql, bool server)
{
    sql.replace(QLatin1String("{ID}"),
                server ? QLatin1String("BIGSERIAL PRIMARY KEY")
                       : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    sql.replace(QLatin1String("{BLOB}"), server ? QLatin1String("BYTEA") : QLatin1String("BLOB"));
    sql.replace(QLatin1String("{NOROWID}"),
                server ? QLatin1String("") : QLatin1String(" WITHOUT ROWID"));
    return sql;
}

QString likePattern(const QString &text)
{
    QString escaped = text.toLower();
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString searchText(const Entry &entry, const QStringList &channelNames)
{
    QStringList parts = {entry.site, entry.customer, entry.location, entry.notes};
    parts += channelNames;
    return parts.join(QLatin1Char('\n')).toLower();
}

Entry entryOf(const QSqlQuery &q)
{
    Entry e;
    e.id = q.value(0).toLongLong();
    e.digest = q.value(1).toString();
    e.model = q.value(2).toInt();
    e.slot = q.value(3).toInt();
    e.date = QDate::fromString(q.value(4).toString(), Qt::ISODate);
    e.time = q.value(5).toString();
    e.location = q.value(6).toString();
    e.plan = q.value(7).toString();
    e.units = q.value(8).toString();
    e.audioCarrier = q.value(9).toString();
    e.audioFrequency = q.value(10).toString();
    e.threshold = q.value(11).toString();
    e.loggerType = q.value(12).toInt();
    e.channelCount = q.value(13).toInt();
    e.receivedAt = q.value(14).toString();
    e.technician = q.value(15).toString();
    e.site = q.value(16).toString();
    e.customer = q.value(17).toString();
    e.notes = q.value(18).toString();
    e.waiting = q.value(19).toInt() != 0;
    return e;
}

QString digestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

QString Url::text() const
{
    if (kind == Sqlite)
        return QStringLiteral("sqlite:") + path;
    QString hostText = host;
    if (hostText.startsWith(QLatin1Char('/')))
        hostText = QString::fromLatin1(QUrl::toPercentEncoding(hostText));
    QString out = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        out += user + QLatin1Char('@');
    out += hostText;
    if (port != 5432)
        out += QLatin1Char(':') + QString::number(port);
    return out + QLatin1Char('/') + database;
}

Url sqliteUrl(const QString &path)
{
    Url url;
    url.kind = Url::Sqlite;
    url.path = path;
    return url;
}

std::optional<Url> parseUrl(const QString &text, QString *error)
{
    const auto failed = [&](const QString &why) -> std::optional<Url> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (text.startsWith(QLatin1String("sqlite:"))) {
        const QString path = text.mid(7);
        if (path.isEmpty())
            return failed(Store::tr("the catalogue's URL names no file: sqlite:PATH"));
        return sqliteUrl(path);
    }
    static const QRegularExpression server(QStringLiteral(
        "^postgres(?:ql)?://(?:([^@:/]*)(?::([^@]*))?@)?([^/:]*)(?::(\\d+))?/([^/?]+)$"));
    const QRegularExpressionMatch m = server.match(text);
    if (!m.hasMatch())
        //: %1 is what was typed; the two forms stay as they are.
        return failed(Store::tr("'%1' is no catalogue URL: sqlite:PATH or "
                                "postgresql://user@host[:port]/db")
                          .arg(text));
    Url url;
    url.kind = Url::Postgres;
    url.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    url.password = QUrl::fromPercentEncoding(m.captured(2).toUtf8());
    url.host = QUrl::fromPercentEncoding(m.captured(3).toUtf8());
    if (!m.captured(4).isEmpty())
        url.port = m.captured(4).toInt();
    url.database = QUrl::fromPercentEncoding(m.captured(5).toUtf8());
    if (url.host.isEmpty())
        url.host = QStringLiteral("localhost");
    return url;
}

QString channelField(const Channel &channel, int field)
{
    return *fieldOf(const_cast<Channel &>(channel), field);
}

const char *channelFieldName(int field)
{
    return kChannelNames[field];
}

bool decodeLogger(const QByteArray &bytes, int modelCode, Logger &logger, QString *reason)
{
    const auto rejected = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!bytes.startsWith(LogKeys::kColumnLine)
        && !bytes.contains(QByteArray("\n") + LogKeys::kColumnLine))
        return rejected(Store::tr("not a logger's file: it has no measurement lines"));
    const LoggerFile::LogText log = LoggerFile::readLog(bytes);
    const QByteArray device = log.device;
    if (device == LoggerDecoding::kMultipleLoggerDevice)
        return rejected(Store::tr("a file of several loggers, which names no meter model"));
    int model = device.isEmpty() ? modelCode : Models::codeOf(QString::fromLatin1(device));
    if (!Models::isKnown(model))
        return rejected(device.isEmpty()
                            ? Store::tr("no DEVICE line naming the meter's model")
                            //: %1 is the file's DEVICE value.
                            : Store::tr("the DEVICE '%1' is no meter model")
                                  .arg(QString::fromLatin1(device.left(40))));
    const LoggerFile::ViewerFamily &family = LoggerFile::familyOf(Models::isLargerFamily(model));
    LoggerFile::LoggerContents contents;
    if (LoggerFile::viewerContents(log, family, model, contents) != 0)
        return rejected(Store::tr("the file cannot be read as a logger of its model"));
    if (contents.value(LoggerFile::DateKey).isEmpty())
        return rejected(Store::tr("no DATE line: the meter sent no header for this logger"));

    Entry &e = logger.entry;
    e = Entry();
    e.digest = digestOf(bytes);
    e.model = model;
    e.slot = contents.value(LoggerFile::LoggerNumberKey).toInt();
    e.date = QDate::fromString(contents.value(LoggerFile::DateKey).trimmed(),
                               QStringLiteral("dd/MM/yyyy"));
    e.time = contents.value(LoggerFile::TimeKey).trimmed();
    e.location = contents.value(LoggerFile::LocationKey).trimmed();
    e.plan = contents.value(LoggerFile::ChannelPlanKey).trimmed();
    e.units = contents.value(LoggerFile::UnitsKey).trimmed();
    e.audioCarrier = contents.value(LoggerFile::AudioCarrierKey).trimmed();
    e.audioFrequency = contents.value(LoggerFile::AudioFrequencyKey).trimmed();
    e.threshold = contents.value(LoggerFile::ThresholdKey).trimmed();
    e.loggerType = contents.loggerType;

    // The viewer's grid columns, by their titles, give the channel's fields.
    QList<int> fieldOfColumn;
    for (const QString &title : family.titles) {
        int field = -1;
        for (int f = 0; f < kChannelFields; ++f)
            if (title == QLatin1String(kChannelNames[f]))
                field = f;
        // The smaller family's digital C/N is its MER.
        if (title == QLatin1String("Dig.C/N"))
            field = 11;
        fieldOfColumn.append(field);
    }
    logger.channels.clear();
    for (const QStringList &row : contents.rows) {
        Channel channel;
        for (int c = 0; c < row.size() && c < fieldOfColumn.size(); ++c)
            if (fieldOfColumn.at(c) >= 0)
                *fieldOf(channel, fieldOfColumn.at(c)) = row.at(c);
        logger.channels.append(channel);
    }
    e.channelCount = static_cast<int>(logger.channels.size());
    logger.bytes = bytes;
    return true;
}

QList<QByteArray> splitLoggers(const QByteArray &bytes, int modelCode)
{
    if (LoggerFile::readLog(bytes).device != LoggerDecoding::kMultipleLoggerDevice)
        return {bytes};
    // Each logger starts with the banner's first rule line.
    const QByteArray rule = QByteArray(kBannerRule);
    QList<QByteArray> loggers;
    qsizetype start = bytes.indexOf(rule);
    while (start >= 0) {
        qsizetype next = bytes.indexOf(rule, start + rule.size());
        // The banner has the rule twice: the next logger begins after this one's second.
        if (next >= 0)
            next = bytes.indexOf(rule, next + rule.size());
        QByteArray one = bytes.mid(start, next < 0 ? -1 : next - start);
        const QByteArray multiple = LoggerDecoding::deviceLine(modelCode, true);
        const QByteArray own = LoggerDecoding::deviceLine(modelCode, false);
        one.replace(multiple.trimmed(), own.trimmed());
        loggers.append(one);
        start = next;
    }
    return loggers;
}

// ---- Store ---------------------------------------------------------------------------------

Store::Store(const Url &url) : m_url(url)
{
    static std::atomic<int> counter {0};
    m_connection = QStringLiteral("catalogue-%1").arg(++counter);
}

Store::~Store()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase Store::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

Status Store::fail(Status status, const QString &text)
{
    m_status = status;
    m_error = text;
    return status;
}

Status Store::classify(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    if (!m_url.isServer()) {
        // SQLITE_BUSY, SQLITE_LOCKED
        if (code == QLatin1String("5") || code == QLatin1String("6")
            || text.contains(QLatin1String("locked")))
            return fail(Status::Busy, statusText(Status::Busy, m_url.path));
        // SQLITE_CORRUPT, SQLITE_NOTADB
        if (code == QLatin1String("11") || code == QLatin1String("26"))
            return fail(Status::Damaged, statusText(Status::Damaged, m_url.path));
        return fail(Status::Failed, text);
    }
    // A connection that is gone: the server stopped or the network failed.
    const QSqlDatabase db = database();
    if (error.type() == QSqlError::ConnectionError || !db.isOpen()
        || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"))
        || text.contains(QLatin1String("server closed the connection"))
        || text.contains(QLatin1String("no connection to the server")))
        return fail(Status::Unreachable, statusText(Status::Unreachable, m_url.text()));
    return fail(Status::Failed, text);
}

bool Store::exec(QSqlQuery &query)
{
    // The status tells of the last statement: a catalogue busy a moment ago may be free now.
    if (query.exec()) {
        m_status = Status::Ok;
        return true;
    }
    classify(query.lastError());
    return false;
}

bool Store::begin(bool write)
{
    QSqlDatabase db = database();
    if (!m_url.isServer()) {
        // A writer takes the lock at once: two writers then wait for each other instead of
        // failing half-way when one upgrades its read lock.
        QSqlQuery q(db);
        q.prepare(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        return exec(q);
    }
    if (db.transaction())
        return true;
    classify(db.lastError());
    return false;
}

bool Store::commit()
{
    QSqlDatabase db = database();
    if (!m_url.isServer()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("COMMIT"));
        if (exec(q))
            return true;
        rollback();
        return false;
    }
    if (db.commit())
        return true;
    classify(db.lastError());
    rollback();
    return false;
}

void Store::rollback()
{
    QSqlDatabase db = database();
    if (!m_url.isServer()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        db.rollback();
    }
}

Status Store::open(int busyTimeoutMs)
{
    m_error.clear();
    if (!QSqlDatabase::isDriverAvailable(m_url.isServer() ? QStringLiteral("QPSQL")
                                                          : QStringLiteral("QSQLITE")))
        return fail(Status::Failed,
                    //: %1 is the name of Qt's database driver, "QSQLITE" or "QPSQL".
                    tr("The database driver %1 is not installed.")
                        .arg(m_url.isServer() ? QStringLiteral("QPSQL")
                                              : QStringLiteral("QSQLITE")));
    QSqlDatabase db = QSqlDatabase::addDatabase(
        m_url.isServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_connection);
    if (m_url.isServer()) {
        db.setHostName(m_url.host);
        db.setPort(m_url.port);
        db.setDatabaseName(m_url.database);
        db.setUserName(m_url.user);
        db.setPassword(m_url.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    } else {
        const QFileInfo file(m_url.path);
        // A file that is there but not SQLite's is not taken over, whatever it holds.
        if (file.exists() && file.size() > 0) {
            QFile f(m_url.path);
            if (f.open(QIODevice::ReadOnly) && !f.read(16).startsWith("SQLite format 3"))
                return fail(Status::Damaged, statusText(Status::Damaged, m_url.path));
        }
        if (!file.absoluteDir().exists())
            QDir().mkpath(file.absolutePath());
        db.setDatabaseName(m_url.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    }
    if (!db.open()) {
        if (m_url.isServer())
            return fail(Status::Unreachable, statusText(Status::Unreachable, m_url.text())
                                                 + QLatin1Char(' ') + db.lastError().text());
        return classify(db.lastError());
    }
    if (!m_url.isServer()) {
        QSqlQuery q(db);
        for (const char *pragma : {"PRAGMA foreign_keys = ON", "PRAGMA synchronous = NORMAL"}) {
            if (!q.exec(QLatin1String(pragma)))
                return classify(q.lastError());
        }
    } else {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
    if (migrate() != Status::Ok || m_url.isServer())
        return m_status;
    // Only once the file is known to be a catalogue: a foreign file is left as it was. Readers
    // go on while one program writes; a killed writer loses only its own transaction.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return classify(q.lastError());
    return m_status;
}

int Store::schemaVersion()
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT version FROM catalogue_schema")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

Status Store::migrate()
{
    QSqlDatabase db = database();
    const bool server = m_url.isServer();
    // Readers first: a catalogue already at this version needs no write lock.
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM catalogue_schema"))) {
            const QSqlError error = probe.lastError();
            if (!server && error.nativeErrorCode() != QLatin1String("1"))
                return classify(error);
        } else if (probe.next() && schemaVersion() == kSchemaVersion) {
            return m_status = Status::Ok;
        }
    }
    if (!begin(true))
        return m_status;
    QSqlQuery q(db);
    // Two programs meeting a new server catalogue: one creates it, the other waits and sees it.
    if (server && !q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7302405)"))) {
        classify(q.lastError());
        rollback();
        return m_status;
    }
    int version = 0;
    const QStringList tables = db.tables();
    if (tables.contains(QStringLiteral("catalogue_schema"))) {
        version = schemaVersion();
    } else if (!tables.isEmpty()) {
        rollback();
        return fail(server ? Status::Failed : Status::Damaged,
                    server ? tr("The database %1 holds other tables and no catalogue.")
                                 .arg(m_url.text())
                           : statusText(Status::Damaged, m_url.path));
    }
    if (version > kSchemaVersion) {
        rollback();
        return fail(Status::TooNew, statusText(Status::TooNew, m_url.text()));
    }
    for (int step = version + 1; step <= kSchemaVersion; ++step) {
        for (const QString &sql : migrationStep(step)) {
            if (!q.exec(dialect(sql, server))) {
                classify(q.lastError());
                rollback();
                return m_status;
            }
        }
        if (!q.exec(QStringLiteral("UPDATE catalogue_schema SET version = %1").arg(step))) {
            classify(q.lastError());
            rollback();
            return m_status;
        }
    }
    if (!commit())
        return m_status;
    return m_status = Status::Ok;
}

ImportResult Store::importBytes(const QByteArray &bytes, const ImportInfo &info)
{
    Logger logger;
    QString reason;
    if (!decodeLogger(bytes, info.modelCode, logger, &reason))
        return {ImportResult::Rejected, 0, reason};
    logger.entry.technician = info.technician;
    logger.entry.receivedAt = info.receivedAt.isEmpty()
        ? QDateTime::currentDateTimeUtc().toString(Qt::ISODate)
        : info.receivedAt;
    logger.entry.waiting = info.waiting;
    return importLogger(logger);
}

ImportResult Store::importLogger(const Logger &logger)
{
    const Entry &e = logger.entry;
    QSqlDatabase db = database();
    if (!begin(true))
        return {ImportResult::Failed, 0, m_error};
    const auto failed = [&]() {
        const QString why = m_error;
        rollback();
        return ImportResult {ImportResult::Failed, 0, why};
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM entries WHERE digest = ?"));
    q.addBindValue(e.digest);
    if (!exec(q))
        return failed();
    if (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        rollback();
        return {ImportResult::Duplicate, id, {}};
    }
    QStringList names;
    for (const Channel &c : logger.channels)
        names.append(c.name);
    // A second program that added the same bytes meanwhile wins; this one then finds it.
    q.prepare(QStringLiteral(
        "INSERT INTO entries (digest, model, slot, measured_on, measured_at, location, plan, "
        "units, audio_carrier, audio_frequency, threshold, logger_type, channel_count, "
        "received_at, technician, site, customer, notes, search_text, file_bytes, waiting) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (digest) DO NOTHING RETURNING id"));
    for (const QVariant &v : {text(e.digest), QVariant(e.model), QVariant(e.slot),
                              text(e.date.toString(Qt::ISODate)), text(e.time), text(e.location),
                              text(e.plan), text(e.units), text(e.audioCarrier),
                              text(e.audioFrequency), text(e.threshold), QVariant(e.loggerType),
                              QVariant(e.channelCount), text(e.receivedAt), text(e.technician),
                              text(e.site), text(e.customer), text(e.notes),
                              text(searchText(e, names))})
        q.addBindValue(v);
    // Kept compressed: the file is text and its rows repeat; qUncompress gives its bytes back.
    q.addBindValue(qCompress(logger.bytes));
    q.addBindValue(e.waiting ? 1 : 0);
    if (!exec(q))
        return failed();
    if (!q.next()) {
        rollback();
        q.prepare(QStringLiteral("SELECT id FROM entries WHERE digest = ?"));
        q.addBindValue(e.digest);
        const qint64 id = exec(q) && q.next() ? q.value(0).toLongLong() : 0;
        return {ImportResult::Duplicate, id, {}};
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO channels (entry_id, position, name, frequency, "
                             "bandwidth, freq_offset, modulation, annex, symbol_rate, level, va, "
                             "cn, channel_power, mer, ber) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < logger.channels.size(); ++i) {
        const Channel &channel = logger.channels.at(i);
        c.bindValue(0, id);
        c.bindValue(1, i);
        for (int f = 0; f < kChannelFields; ++f)
            c.bindValue(2 + f, text(channelField(channel, f)));
        if (!exec(c))
            return failed();
    }
    if (!commit())
        return {ImportResult::Failed, 0, m_error};
    return {ImportResult::Added, id, {}};
}

QList<Entry> Store::list(const Filter &filter)
{
    QString sql = QStringLiteral("SELECT %1 FROM entries WHERE 1 = 1").arg(QLatin1String(kEntryColumns));
    QVariantList values;
    if (!filter.site.isEmpty()) {
        sql += QStringLiteral(" AND lower(site) LIKE ? ESCAPE '\\'");
        values << likePattern(filter.site);
    }
    if (!filter.text.isEmpty()) {
        sql += QStringLiteral(" AND search_text LIKE ? ESCAPE '\\'");
        values << likePattern(filter.text);
    }
    if (filter.from.isValid()) {
        sql += QStringLiteral(" AND measured_on >= ?");
        values << filter.from.toString(Qt::ISODate);
    }
    if (filter.to.isValid()) {
        sql += QStringLiteral(" AND measured_on <= ?");
        values << filter.to.toString(Qt::ISODate);
    }
    if (filter.model != 0) {
        sql += QStringLiteral(" AND model = ?");
        values << filter.model;
    }
    if (!filter.plan.isEmpty()) {
        sql += QStringLiteral(" AND plan = ?");
        values << filter.plan;
    }
    if (filter.waitingOnly)
        sql += QStringLiteral(" AND waiting <> 0");
    sql += QStringLiteral(" ORDER BY measured_on, measured_at, id");
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    QList<Entry> entries;
    if (!exec(q))
        return entries;
    while (q.next())
        entries.append(entryOf(q));
    return entries;
}

std::optional<Entry> Store::entry(qint64 id)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT %1 FROM entries WHERE id = ?").arg(QLatin1String(kEntryColumns)));
    q.addBindValue(id);
    if (!exec(q) || !q.next())
        return std::nullopt;
    return entryOf(q);
}

QList<Channel> Store::channels(qint64 id)
{
    QStringList columns;
    for (const char *c : kChannelColumns)
        columns << QLatin1String(c);
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM channels WHERE entry_id = ? ORDER BY position")
                  .arg(columns.join(QStringLiteral(", "))));
    q.addBindValue(id);
    QList<Channel> out;
    if (!exec(q))
        return out;
    while (q.next()) {
        Channel c;
        for (int f = 0; f < kChannelFields; ++f)
            *fieldOf(c, f) = q.value(f).toString();
        out.append(c);
    }
    return out;
}

QByteArray Store::fileBytes(qint64 id)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT file_bytes FROM entries WHERE id = ?"));
    q.addBindValue(id);
    if (!exec(q) || !q.next())
        return {};
    return qUncompress(q.value(0).toByteArray());
}

bool Store::hasDigest(const QString &digest)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT 1 FROM entries WHERE digest = ?"));
    q.addBindValue(digest);
    return exec(q) && q.next();
}

bool Store::setDetails(qint64 id, const QString &site, const QString &customer,
                       const QString &notes)
{
    std::optional<Entry> e = entry(id);
    if (!e)
        return false;
    e->site = site;
    e->customer = customer;
    e->notes = notes;
    QStringList names;
    for (const Channel &c : channels(id))
        names << c.name;
    if (!begin(true))
        return false;
    QSqlQuery q(database());
    q.prepare(QStringLiteral(
        "UPDATE entries SET site = ?, customer = ?, notes = ?, search_text = ? WHERE id = ?"));
    for (const QVariant &v :
         {text(site), text(customer), text(notes), text(searchText(*e, names)), QVariant(id)})
        q.addBindValue(v);
    if (!exec(q)) {
        rollback();
        return false;
    }
    return commit();
}

bool Store::setWaiting(qint64 id, bool waiting)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("UPDATE entries SET waiting = ? WHERE id = ?"));
    q.addBindValue(waiting ? 1 : 0);
    q.addBindValue(id);
    return exec(q);
}

namespace {
QStringList column(QSqlQuery &q)
{
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}
} // namespace

QStringList Store::sites()
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT DISTINCT site FROM entries WHERE site <> '' ORDER BY site")))
        return {};
    return column(q);
}

QStringList Store::plans()
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT DISTINCT plan FROM entries WHERE plan <> '' ORDER BY plan")))
        return {};
    return column(q);
}

QStringList Store::channelNames(const QString &site)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT c.name, min(c.entry_id * 1000 + c.position) AS first "
                             "FROM channels c JOIN entries e ON e.id = c.entry_id "
                             "WHERE e.site = ? GROUP BY c.name ORDER BY first"));
    q.addBindValue(site);
    if (!exec(q))
        return {};
    return column(q);
}

qint64 Store::previousVisit(qint64 id)
{
    const std::optional<Entry> e = entry(id);
    if (!e || e->site.isEmpty())
        return 0;
    QSqlQuery q(database());
    q.prepare(QStringLiteral(
        "SELECT id FROM entries WHERE site = ? AND id <> ? AND (measured_on < ? OR "
        "(measured_on = ? AND measured_at < ?)) ORDER BY measured_on DESC, measured_at DESC "
        "LIMIT 1"));
    const QString date = e->date.toString(Qt::ISODate);
    for (const QVariant &v :
         {QVariant(e->site), QVariant(id), QVariant(date), QVariant(date), QVariant(e->time)})
        q.addBindValue(v);
    if (!exec(q) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

QString setAsideDamaged(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-")
                                               + stamp + QLatin1Char('.') + info.suffix());
    if (!QFile::rename(path, target))
        return {};
    // The journal of a damaged file belongs to it, not to the new catalogue.
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        if (QFile::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), target + QLatin1String(suffix));
    return target;
}

PushResult push(Store &from, Store &to, bool onlyWaiting)
{
    PushResult result;
    Filter filter;
    filter.waitingOnly = onlyWaiting;
    const QList<Entry> entries = from.list(filter);
    if (from.status() != Status::Ok) {
        result.status = from.status();
        result.error = from.errorText();
        return result;
    }
    for (const Entry &e : entries) {
        // Already there (perhaps sent before this program could note it): only noted now.
        if (to.hasDigest(e.digest)) {
            ++result.alreadyThere;
            if (e.waiting)
                from.setWaiting(e.id, false);
            continue;
        }
        if (to.status() != Status::Ok) {
            result.status = to.status();
            result.error = to.errorText();
            return result;
        }
        Logger logger;
        logger.bytes = from.fileBytes(e.id);
        logger.entry = e;
        logger.entry.waiting = false;
        logger.channels = from.channels(e.id);
        const ImportResult r = to.importLogger(logger);
        if (r.kind == ImportResult::Failed) {
            result.status = to.status() == Status::Ok ? Status::Failed : to.status();
            result.error = r.reason;
            return result;
        }
        if (r.kind == ImportResult::Added)
            ++result.copied;
        else
            ++result.alreadyThere;
        if (e.waiting)
            from.setWaiting(e.id, false);
    }
    return result;
}

std::optional<double> numericValue(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("UL"))
        return 16;
    const std::optional<LoggerReport::Reading> reading = LoggerReport::parseReading(t);
    if (reading)
        return reading->value;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        return v;
    return std::nullopt;
}

bool isJudgedField(int field)
{
    // Level, V/A, C/N, channel power, MER.
    return field == 7 || field == 8 || field == 9 || field == 10 || field == 11;
}

Comparison compare(const QList<Channel> &before, const QList<Channel> &after, double threshold)
{
    Comparison out;
    // Channels of one name are paired in their order: a plan may hold a name twice.
    QHash<QString, QList<int>> afterByName;
    for (int i = 0; i < after.size(); ++i)
        afterByName[after.at(i).name].append(i);
    QList<bool> used(after.size(), false);
    for (const Channel &b : before) {
        QList<int> &candidates = afterByName[b.name];
        if (candidates.isEmpty()) {
            out.disappeared << b.name;
            continue;
        }
        const int a = candidates.takeFirst();
        used[a] = true;
        ChannelPair pair;
        pair.name = b.name;
        pair.before = b;
        pair.after = after.at(a);
        for (int f = 1; f < kChannelFields; ++f) {
            FieldChange change;
            change.before = channelField(b, f);
            change.after = channelField(pair.after, f);
            const auto x = numericValue(change.before);
            const auto y = numericValue(change.after);
            // Levels and ratios in dB; the BER is a rate, not a level.
            if (x && y && f >= 7 && f <= 11) {
                change.change = *y - *x;
                if (isJudgedField(f) && std::abs(*change.change) > threshold)
                    pair.beyond = true;
            }
            pair.fields.append(change);
        }
        out.both.append(pair);
    }
    for (int i = 0; i < after.size(); ++i)
        if (!used.at(i))
            out.appeared << after.at(i).name;
    return out;
}

void addPreviousVisits(Store &store, const QList<qint64> &ids, const QStringList &paths,
                       QList<LoggerReport::Logger> &loggers)
{
    for (LoggerReport::Logger &logger : loggers) {
        const qsizetype at = paths.indexOf(logger.path);
        if (at < 0 || at >= ids.size())
            continue;
        logger.withChanges = true;
        const qint64 previous = store.previousVisit(ids.at(at));
        const std::optional<Entry> before = store.entry(previous);
        if (!previous || !before)
            continue;
        logger.previousVisit = before->date.toString(QStringLiteral("dd/MM/yyyy"))
            + QLatin1Char(' ') + before->time;
        // Levels and ratios that moved at all; the threshold marks, it does not hide.
        const Comparison c = compare(store.channels(previous), store.channels(ids.at(at)), 0);
        for (const ChannelPair &pair : c.both) {
            for (int f = 7; f <= 11; ++f) {
                const FieldChange &change = pair.fields.at(f - 1);
                if (change.before == change.after)
                    continue;
                logger.changes << QStringList {
                    pair.name, LoggerFile::shownText(QLatin1String(channelFieldName(f))),
                    change.before, change.after,
                    change.change ? QString::asprintf("%+.1f dB", *change.change) : QString()};
            }
        }
        for (const QString &name : c.appeared)
            //: In the report's table of changes: a channel measured now and not before.
            logger.changes << QStringList {name, Store::tr("new channel"), {}, {}, {}};
        for (const QString &name : c.disappeared)
            //: In the report's table of changes: a channel measured before and not now.
            logger.changes << QStringList {name, Store::tr("channel gone"), {}, {}, {}};
    }
}

QList<TrendPoint> trend(Store &store, const QString &site, const QString &channel)
{
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT e.id, e.measured_on, e.measured_at, e.units, c.level, c.channel_power, c.mer, "
        "c.cn FROM entries e JOIN channels c ON c.entry_id = e.id WHERE e.site = ? AND c.name = ? "
        "ORDER BY e.measured_on, e.measured_at, e.id, c.position"));
    q.addBindValue(site);
    q.addBindValue(channel);
    QList<TrendPoint> points;
    if (!q.exec())
        return points;
    qint64 last = -1;
    while (q.next()) {
        TrendPoint p;
        p.id = q.value(0).toLongLong();
        // A channel named twice in one logger: its first row.
        if (p.id == last)
            continue;
        last = p.id;
        p.date = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        p.time = q.value(2).toString();
        p.units = q.value(3).toString();
        const QString level = q.value(4).toString().trimmed().isEmpty() ? q.value(5).toString()
                                                                         : q.value(4).toString();
        const auto offset = LoggerReport::unitsOffset(p.units);
        if (const auto v = numericValue(level))
            p.level = *v - offset.value_or(0);
        p.mer = numericValue(q.value(6).toString());
        p.cn = numericValue(q.value(7).toString());
        points.append(p);
    }
    return points;
}

QByteArray csvText(Store &store, const QList<qint64> &ids, char separator)
{
    QStringList header = {"id", "site", "customer", "location", "date", "time", "model",
                          "slot", "plan", "units", "technician"};
    for (const char *name : kChannelNames)
        header << QLatin1String(name);
    QByteArray out = Csv::line(header, separator);
    for (const qint64 id : ids) {
        const std::optional<Entry> e = store.entry(id);
        if (!e)
            continue;
        const QStringList head = {QString::number(e->id), e->site, e->customer, e->location,
                                  e->date.toString(Qt::ISODate), e->time, Models::name(e->model),
                                  QString::number(e->slot), e->plan, e->units, e->technician};
        for (const Channel &c : store.channels(id)) {
            QStringList fields = head;
            for (int f = 0; f < kChannelFields; ++f)
                fields << channelField(c, f);
            out += Csv::line(fields, separator);
        }
    }
    return out;
}

QString statusText(Status status, const QString &where)
{
    const QString name = where;
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Busy:
        //: %1 is the catalogue's file.
        return Store::tr("The catalogue %1 is busy: another program is writing to it. Try again "
                         "in a moment.")
            .arg(name);
    case Status::Damaged:
        return Store::tr("The catalogue %1 is damaged or is not a catalogue.").arg(name);
    case Status::TooNew:
        return Store::tr("The catalogue %1 was made by a newer version of the program; update the "
                         "program to use it.")
            .arg(name);
    case Status::Unreachable:
        //: %1 is the server's catalogue URL.
        return Store::tr("The catalogue server %1 does not answer.").arg(name);
    case Status::Failed:
        break;
    }
    return Store::tr("The catalogue %1 could not be used.").arg(name);
}

} // namespace Catalogue
