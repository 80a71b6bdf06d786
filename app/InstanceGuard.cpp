#include "app/InstanceGuard.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>

InstanceGuard::InstanceGuard(const QString &name)
    : m_name(name)
{ }

InstanceGuard::~InstanceGuard()
{
    if (m_mutex) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
}

bool InstanceGuard::acquire()
{
    if (m_mutex)
        return true;
    const QByteArray name = m_name.toLatin1();
    SetLastError(ERROR_SUCCESS);
    HANDLE mutex = CreateMutexA(nullptr, TRUE, name.constData());
    // Any error after the call, "already exists" above all, means another copy has the name.
    if (!mutex)
        return false;
    if (GetLastError() != ERROR_SUCCESS) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        return false;
    }
    m_mutex = mutex;
    return true;
}

#else

InstanceGuard::InstanceGuard(const QString &name)
    : m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock"))))
{
    // A live owner refreshes nothing, so only a dead owner's lock may be called stale.
    m_lock->setStaleLockTime(0);
}

InstanceGuard::~InstanceGuard() = default;

bool InstanceGuard::acquire()
{
    return m_lock->tryLock(0);
}

#endif
