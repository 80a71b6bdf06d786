#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// How a second start finds the running copy: the running copy listens on a local socket named
// after the single-instance guard, and a second start rings it before it shows its message,
// so the window the user already has comes to the front.
class InstanceDoorbell : public QObject
{
    Q_OBJECT
public:
    explicit InstanceDoorbell(const QString &name, QObject *parent = nullptr);

    // For the copy that holds the guard: calls `onRing` for every ring. A socket left by a copy
    // that crashed is taken over (the guard says no other copy runs).
    bool listen(std::function<void()> onRing);
    // For a second start: true when a running copy heard it within the time given.
    bool ring(int timeoutMs = 1000) const;

    // The socket's name: in the temporary folder, as the guard's lock is.
    static QString serverName(const QString &name);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
