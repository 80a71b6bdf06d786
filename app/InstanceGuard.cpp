#include "app/InstanceGuard.h"

#include <QDir>

InstanceGuard::InstanceGuard(const QString &name)
    : m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock"))))
{
    // A live owner refreshes nothing, so only a dead owner's lock may be called stale.
    m_lock->setStaleLockTime(0);
}

bool InstanceGuard::acquire()
{
    return m_lock->tryLock(0);
}
