#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>
#include <thread>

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
    // Answers the program's next frame as an instrument does: `reply` goes out only once the
    // frame's CR has come (or after two seconds). take() still returns the frame.
    void replyToNextFrame(const QByteArray &reply);
    // What the program wrote, waiting up to `waitMs` for the first byte.
    QByteArray take(int waitMs = 200);
    // The cable is pulled: both ends close, so the program's next read of the device fails.
    void hangUp();

private:
    QByteArray readAvailable(int waitMs);
    void joinResponder();

    std::thread m_responder;
    QByteArray m_heard; // what the responder read before replying
    int m_master = -1;
    int m_slave = -1;
    QString m_device;
    QString m_link;
};
