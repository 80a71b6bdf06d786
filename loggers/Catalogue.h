#pragma once

#include "loggers/LoggerReport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The measurement catalogue: every logger received or imported, kept with its decoded channels
// and its file's exact bytes, in an SQLite file or on a PostgreSQL server with the same schema.
namespace Catalogue {

// Where a catalogue is: "sqlite:PATH" or "postgresql://user[:password]@host[:port]/db". A host
// that begins with "/" (written %2F...) is the folder of the server's Unix socket.
struct Url
{
    enum Kind { Sqlite, Postgres };
    Kind kind = Sqlite;
    QString path; // Sqlite
    QString user;
    QString password;
    QString host;
    int port = 5432;
    QString database;

    bool isServer() const { return kind == Postgres; }
    // The URL as typed, without the password.
    QString text() const;
};
std::optional<Url> parseUrl(const QString &text, QString *error = nullptr);
Url sqliteUrl(const QString &path);

// The schema this program writes; older catalogues are migrated forward when opened.
inline constexpr int kSchemaVersion = 2;

// One measured channel, every field as the .log file writes it ("<45", ">120", "UL" kept).
struct Channel
{
    QString name;
    QString frequency;
    QString bandwidth;
    QString offset;
    QString modulation;
    QString annex;
    QString symbolRate;
    QString level;
    QString va;
    QString cn;
    QString channelPower;
    QString mer;
    QString ber;

    // The level of an analogue channel, the channel power of a digital one.
    QString levelOrPower() const { return level.isEmpty() ? channelPower : level; }
    bool operator==(const Channel &) const = default;
};

// The fields of a channel in their order; names as the CSV and the comparison show them.
inline constexpr int kChannelFields = 13;
QString channelField(const Channel &channel, int field);
const char *channelFieldName(int field);

struct Entry
{
    qint64 id = 0;
    QString digest; // SHA-256 of the file's bytes, hex
    int model = 0; // 40..45
    int slot = 0;
    QDate date; // when measured, from the logger's header
    QString time; // hh:mm:ss
    QString location;
    QString plan;
    QString units;
    QString audioCarrier;
    QString audioFrequency;
    QString threshold;
    int loggerType = 0;
    int channelCount = 0;
    QString receivedAt; // ISO date and time, UTC
    QString technician;
    QString site;
    QString customer;
    QString notes;
    bool waiting = false; // not yet on the team's server
};

// A .log file decoded by the viewers' reader: the entry's fields and its channels.
struct Logger
{
    Entry entry;
    QList<Channel> channels;
    QByteArray bytes;
};
// Decodes one logger's file. The model comes from its "DEVICE" line, or is `modelCode` for a
// file without one. False, with the reason in the user's words, for a file that is not a
// logger the catalogue can keep.
bool decodeLogger(const QByteArray &bytes, int modelCode, Logger &logger, QString *reason);
// The loggers of a file: one for a logger's file, each logger of a file of all loggers as the
// file of its own would be, with the device line of `modelCode` (the file does not name it).
QList<QByteArray> splitLoggers(const QByteArray &bytes, int modelCode);

struct Filter
{
    QString site; // part of the site, any case
    QString text; // part of site, customer, location, notes or a channel's name, any case
    QDate from;
    QDate to;
    int model = 0; // 0: any
    QString plan; // exactly; empty: any
    bool waitingOnly = false;
};

// What an operation on a catalogue came to.
enum class Status {
    Ok,
    Busy, // another program holds the SQLite file longer than the busy time-out
    Damaged, // the file is not a catalogue (damaged or foreign)
    TooNew, // made by a newer program
    Unreachable, // the server does not answer
    Failed, // anything else; the error says what
};

struct ImportResult
{
    enum Kind { Added, Duplicate, Rejected, Failed };
    Kind kind = Failed;
    qint64 id = 0; // the entry, new or already there
    QString reason; // Rejected and Failed
};

// What a received logger's entry carries beside its file.
struct ImportInfo
{
    QString technician;
    QString receivedAt; // empty: now
    int modelCode = 0; // for files that name no model
    bool waiting = false;
};

// A catalogue opened for a while: one connection, schema created or migrated on open.
class Store
{
    Q_DECLARE_TR_FUNCTIONS(Catalogue)

public:
    explicit Store(const Url &url);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // Connects, then creates the schema of a new catalogue or migrates an older one forward,
    // in one transaction. A Busy SQLite file was waited for `busyTimeoutMs` first.
    Status open(int busyTimeoutMs = 5000);
    Status status() const { return m_status; }
    // What went wrong last, in the user's words.
    QString errorText() const { return m_error; }
    const Url &url() const { return m_url; }
    int schemaVersion();

    // One logger in one transaction; the same bytes twice are one entry.
    ImportResult importBytes(const QByteArray &bytes, const ImportInfo &info);
    ImportResult importLogger(const Logger &logger);

    QList<Entry> list(const Filter &filter);
    std::optional<Entry> entry(qint64 id);
    QList<Channel> channels(qint64 id);
    QByteArray fileBytes(qint64 id);
    bool hasDigest(const QString &digest);
    // The editable fields.
    bool setDetails(qint64 id, const QString &site, const QString &customer, const QString &notes);
    bool setWaiting(qint64 id, bool waiting);
    QStringList sites();
    QStringList plans();
    // The channel names measured at a site, in the order first seen.
    QStringList channelNames(const QString &site);
    // The entry of the same site measured last before the given one; 0 when none.
    qint64 previousVisit(qint64 id);

    QSqlDatabase database() const;

private:
    Status fail(Status status, const QString &text);
    Status classify(const class QSqlError &error);
    bool exec(class QSqlQuery &query);
    Status migrate();
    bool begin(bool write);
    bool commit();
    void rollback();

    Url m_url;
    QString m_connection;
    Status m_status = Status::Failed;
    QString m_error;
};

// The path a damaged SQLite catalogue is renamed to: beside it, with the date and time in its
// name. Empty when the renaming failed.
QString setAsideDamaged(const QString &path);

struct PushResult
{
    Status status = Status::Ok;
    int copied = 0;
    int alreadyThere = 0;
    QString error;
};
// Copies to `to` every entry of `from` that it lacks (the same bytes), each in its own
// transaction; entries of `from` are marked as on the server once there. `onlyWaiting` copies
// only those marked "not yet on the server".
PushResult push(Store &from, Store &to, bool onlyWaiting);

// Two measurements side by side, channel by channel, paired by name.
struct FieldChange
{
    QString before;
    QString after;
    std::optional<double> change; // after - before, when both are numbers
};
struct ChannelPair
{
    QString name;
    Channel before;
    Channel after;
    QList<FieldChange> fields; // by channel field from the frequency on
    bool beyond = false; // a level, C/N, V/A or MER changed by more than the threshold
};
struct Comparison
{
    QList<ChannelPair> both;
    QStringList appeared; // in the second only
    QStringList disappeared; // in the first only
};
// Fields whose change is judged against the threshold.
bool isJudgedField(int field);
Comparison compare(const QList<Channel> &before, const QList<Channel> &after, double threshold);
// The value of a field as a number ("<45" 45, "UL" 16); none for an empty or other text.
std::optional<double> numericValue(const QString &text);

// For a report: each entry's change since the previous visit of its site, set on the report's
// logger read from the entry's exported file (`paths`, in the order of `ids`).
void addPreviousVisits(Store &store, const QList<qint64> &ids, const QStringList &paths,
                       QList<LoggerReport::Logger> &loggers);

// A channel of a site over its visits.
struct TrendPoint
{
    qint64 id = 0;
    QDate date;
    QString time;
    QString units;
    std::optional<double> level; // in dBµV, level or channel power
    std::optional<double> mer;
    std::optional<double> cn;
};
QList<TrendPoint> trend(Store &store, const QString &site, const QString &channel);

// The entries as CSV: one line per channel with the entry's fields first, between `separator`,
// as Csv::line writes them.
QByteArray csvText(Store &store, const QList<qint64> &ids, char separator = ',');

// "Busy", "Damaged" and so on as a sentence for the user, with the catalogue's name.
QString statusText(Status status, const QString &where);

} // namespace Catalogue
