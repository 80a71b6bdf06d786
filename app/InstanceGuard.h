#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of the program from running. A lock left by a copy that crashed is taken
// over, not obeyed.
class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &name);
    // True when this process holds the name; it keeps it until the guard is destroyed.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
