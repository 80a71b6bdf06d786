#include "tests/support/PtyPeer.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Raw on the device side, so XON, XOFF and CR reach the program as bytes.
    termios tio {};
    tcgetattr(m_slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
    m_device = QString::fromLocal8Bit(name);
}

PtyPeer::~PtyPeer()
{
    if (!m_link.isEmpty())
        QFile::remove(m_link);
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PtyPeer::linkAs(const QString &linkPath)
{
    QFile::remove(linkPath);
    m_link = linkPath;
    return QFile::link(m_device, linkPath);
}

void PtyPeer::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray PtyPeer::take(int waitMs)
{
    QByteArray got;
    pollfd pfd {m_master, POLLIN, 0};
    int wait = waitMs;
    while (::poll(&pfd, 1, wait) > 0 && (pfd.revents & POLLIN)) {
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, n);
        wait = 20; // drain what follows closely
    }
    return got;
}
