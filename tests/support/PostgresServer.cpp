#include "tests/support/PostgresServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr char kUser[] = "kaviro";

bool isRoot()
{
    return ::geteuid() == 0;
}

// Hands the folder (and what is in it) to the unprivileged user the server runs as.
void giveToNobody(const QString &path)
{
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return;
    QProcess::execute(QStringLiteral("chown"),
                      {QStringLiteral("-R"),
                       QStringLiteral("%1:%2").arg(nobody->pw_uid).arg(nobody->pw_gid), path});
}

// One server for the whole test program; each test gets a database of its own.
class ServerEnvironment : public ::testing::Environment
{
public:
    PostgresServer *server(QString *error)
    {
        if (!m_server && m_failure.isEmpty()) {
            auto started = std::make_unique<PostgresServer>();
            if (started->start(&m_failure))
                m_server = std::move(started);
        }
        *error = m_failure;
        return m_server.get();
    }
    void TearDown() override { m_server.reset(); }

private:
    std::unique_ptr<PostgresServer> m_server;
    QString m_failure;
};
auto *const serverEnvironment = static_cast<ServerEnvironment *>(
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment));

} // namespace

void createTestDatabase(const QString &prefix, PostgresServer *&server, QString &url)
{
    QString error;
    server = serverEnvironment->server(&error);
    ASSERT_TRUE(server) << error.toStdString();
    static int count = 0;
    url = server->createDatabase(QStringLiteral("%1_%2").arg(prefix).arg(++count), &error);
    ASSERT_FALSE(url.isEmpty()) << error.toStdString();
}

PostgresServer::PostgresServer() = default;

PostgresServer::~PostgresServer()
{
    stop();
}

QString PostgresServer::binaries()
{
    const QString dir = QStringLiteral("/usr/lib/postgresql/15/bin");
    return QFileInfo::exists(dir + QStringLiteral("/initdb")) ? dir : QString();
}

QStringList PostgresServer::asServerUser(const QStringList &command) const
{
    if (!isRoot())
        return command;
    return QStringList {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                        QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                        QStringLiteral("--reset-env")}
    + command;
}

bool PostgresServer::run(const QStringList &command, QString *error, int timeoutMs)
{
    const QStringList full = asServerUser(command);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(m_dir->path());
    process.start(full.first(), full.mid(1));
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = full.join(QLatin1Char(' ')) + QStringLiteral(": ")
                + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool PostgresServer::start(QString *error)
{
    const QString bin = binaries();
    if (bin.isEmpty()) {
        if (error)
            *error = QStringLiteral("PostgreSQL 15 is not installed: the package postgresql-15 "
                                    "(scripts/setup.sh installs it)");
        return false;
    }
    // /tmp, not the build folder: the socket's path must stay short, and nobody must reach it.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/kaviro-pg-XXXXXX"));
    if (!m_dir->isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder for the server in /tmp");
        return false;
    }
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadOther | QFile::ExeOther);
    m_data = m_dir->filePath(QStringLiteral("data"));
    m_socket = m_dir->filePath(QStringLiteral("socket"));
    QDir().mkpath(m_socket);
    if (isRoot())
        giveToNobody(m_dir->path());
    // Each server its own port number: only the socket's name carries it, so two test programs
    // at once do not meet.
    m_port = 20000 + static_cast<int>(::getpid() % 20000);
    if (!run({bin + QStringLiteral("/initdb"), QStringLiteral("-D"), m_data, QStringLiteral("-U"),
              QLatin1String(kUser), QStringLiteral("--auth=trust"), QStringLiteral("-E"),
              QStringLiteral("UTF8"), QStringLiteral("--no-sync"), QStringLiteral("--no-locale")},
             error))
        return false;
    QString unused;
    return restart(error ? error : &unused);
}

bool PostgresServer::restart(QString *error)
{
    const QStringList command = asServerUser(
        {binaries() + QStringLiteral("/postgres"), QStringLiteral("-D"), m_data,
         QStringLiteral("-k"), m_socket, QStringLiteral("-p"), QString::number(m_port),
         QStringLiteral("-c"), QStringLiteral("listen_addresses="), QStringLiteral("-c"),
         QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("max_connections=40")});
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(command.first(), command.mid(1));
    if (!m_server->waitForStarted(10000)) {
        *error = QStringLiteral("postgres did not start: ") + m_server->errorString();
        return false;
    }
    const QString isReady = binaries() + QStringLiteral("/pg_isready");
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (QProcess::execute(isReady, {QStringLiteral("-q"), QStringLiteral("-h"), m_socket,
                                        QStringLiteral("-p"), QString::number(m_port)})
            == 0)
            return true;
        if (m_server->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    *error = QStringLiteral("postgres did not come up: ")
        + QString::fromLocal8Bit(m_server->readAll());
    return false;
}

void PostgresServer::stop()
{
    if (!m_server || m_server->state() == QProcess::NotRunning)
        return;
    // SIGINT: the fast shutdown, which ends every session at once.
    ::kill(static_cast<pid_t>(m_server->processId()), SIGINT);
    if (!m_server->waitForFinished(30000)) {
        m_server->kill();
        m_server->waitForFinished(5000);
    }
}

bool PostgresServer::isRunning() const
{
    return m_server && m_server->state() == QProcess::Running;
}

QString PostgresServer::createDatabase(const QString &name, QString *error)
{
    if (!run({binaries() + QStringLiteral("/createdb"), QStringLiteral("-h"), m_socket,
              QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"),
              QLatin1String(kUser), name},
             error))
        return {};
    return url(name);
}

QString PostgresServer::url(const QString &database) const
{
    QString socket = m_socket;
    socket.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(QLatin1String(kUser), socket, QString::number(m_port), database);
}
