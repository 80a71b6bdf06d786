#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real PostgreSQL 15 for the tests: initdb into a temporary folder, the server on a Unix
// socket only. Run as root (CI), the cluster belongs to "nobody": the server refuses root.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // The folder of initdb and postgres, empty when PostgreSQL 15 is not installed.
    static QString binaries();

    // initdb and start; false with the reason when the server could not be started.
    bool start(QString *error);
    // A fast shutdown: open connections are cut, as when a server goes away.
    void stop();
    // Starts it again on the same cluster.
    bool restart(QString *error);
    bool isRunning() const;

    // A new, empty database; its catalogue URL ("postgresql://kaviro@%2F...:port/db").
    QString createDatabase(const QString &name, QString *error);
    QString url(const QString &database) const;
    QString socketFolder() const { return m_socket; }
    int port() const { return m_port; }
    qint64 pid() const { return m_server ? m_server->processId() : 0; }

private:
    bool run(const QStringList &command, QString *error, int timeoutMs = 60000);
    QStringList asServerUser(const QStringList &command) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    QString m_socket;
    int m_port = 5432;
    std::unique_ptr<QProcess> m_server;
};

// The test's own database on the test program's one server, started when a test first needs it
// and stopped when the tests end. Where there is none (PostgreSQL missing, the server not
// starting), the test fails saying why: called from SetUp, its body then does not run.
void createTestDatabase(const QString &prefix, PostgresServer *&server, QString &url);
