/*
 * Lets the copy that holds the guard be signalled by a later start through a named local socket.
 * listen answers each connection with "ok" and runs the callback; ring connects, waits for that
 * answer and reports whether it came.
 */
#include "app/ui/InstanceDoorbell.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

InstanceDoorbell::InstanceDoorbell(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(serverName(name))
{ }

QString InstanceDoorbell::serverName(const QString &name)
{
#ifdef Q_OS_WIN
    // A pipe name, one per user session.
    return name + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    return QDir::temp().filePath(name + QStringLiteral(".socket"));
#endif
}

bool InstanceDoorbell::listen(std::function<void()> onRing)
{
    // Clears a socket left by a crashed copy, so listen can take the name.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    // Only the same user may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this, onRing = std::move(onRing)] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // The socket is freed once the ringer disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("ok\n");
            socket->flush();
            if (onRing)
                onRing();
        }
    });
    return true;
}

bool InstanceDoorbell::ring(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Heard once the running copy answers; a dead socket never does.
    const bool heard = socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
    socket.disconnectFromServer();
    return heard;
}
