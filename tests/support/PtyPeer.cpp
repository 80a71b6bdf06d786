#include "tests/support/PtyPeer.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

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
    joinResponder();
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

void PtyPeer::replyToNextFrame(const QByteArray &reply)
{
    joinResponder();
    m_responder = std::thread([this, reply] {
        QByteArray frame;
        for (int waited = 0; !frame.contains('\r') && waited < 2000; waited += 10)
            frame += readAvailable(10);
        frame += readAvailable(5); // a frame whose text ends in CR has a second one
        m_heard = frame;
        send(reply);
    });
}

void PtyPeer::joinResponder()
{
    if (m_responder.joinable())
        m_responder.join();
}

QByteArray PtyPeer::take(int waitMs)
{
    joinResponder();
    QByteArray got = std::exchange(m_heard, {});
    return got + readAvailable(got.isEmpty() ? waitMs : 0);
}

void PtyPeer::hangUp()
{
    joinResponder();
    for (int *fd : {&m_master, &m_slave}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QByteArray PtyPeer::readAvailable(int waitMs)
{
    QByteArray got;
    if (m_master < 0)
        return got;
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
