#pragma once

#include <QByteArray>
#include <QString>

// A bare pseudo-terminal for byte-level tests of the link: the test plays the instrument by
// hand, queueing the bytes the program is to read and taking what the program wrote.
class PtyPeer
{
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    bool isValid() const { return m_master >= 0; }
    QString devicePath() const { return m_device; }
    // Makes `linkPath` a symlink to the device (as ports/COM3 is).
    bool linkAs(const QString &linkPath);

    void send(const QByteArray &bytes);
    // What the program wrote, waiting up to `waitMs` for the first byte.
    QByteArray take(int waitMs = 200);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_device;
    QString m_link;
};
