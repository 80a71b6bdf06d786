#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of the program from running. A lock left by a copy that crashed is taken
// over, not obeyed (on Windows a named mutex, which the system frees with its process).
class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;
    // True when this process holds the name; it keeps it until the guard is destroyed.
    bool acquire();

private:
#ifdef Q_OS_WIN
    QString m_name;
    void *m_mutex = nullptr; // HANDLE
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};
