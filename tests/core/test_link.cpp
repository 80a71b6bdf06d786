// The link's byte-level rules, against a pseudo-terminal the test drives by hand.

#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "tests/support/PeerLinkTest.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

class LinkTest : public PeerLinkTest
{
protected:
    // Queues bytes for the program once the port is open (opening purges the line).
    int readUntil(const QByteArray &incoming, char terminator, int maxLength, QByteArray &stored,
                  uint32_t timeout = 300)
    {
        peer.send(incoming);
        char buffer[128] = {};
        const int result = rig.port.ReadUntil(terminator, maxLength, buffer, timeout);
        stored = QByteArray(buffer, maxLength + 2);
        return result;
    }
};

TEST_F(LinkTest, ReadRules)
{
    struct Case
    {
        const char *name;
        QByteArray incoming;
        char terminator;
        int maxLength;
        int result;
        QByteArray stored; // the start of the buffer afterwards
    };
    const Case cases[] = {
        {"CR ends a read that waits for ACK", "ab\r", PortSerie::ACK, 19, 3, QByteArray("ab\r\0", 4)},
        {"terminator ends the read", "ab" + kAck + "cd", PortSerie::ACK, 19, 3, "ab" + kAck},
        {"XON and XOFF neither stored nor counted", "a" + kXon + "b" + kXoff + "c\r",
         PortSerie::CR, 3, 4, "abc\r"},
        {"one byte past the limit", "abcd", PortSerie::CR, 3, -6, "abc"},
        {"a CR at the limit still succeeds", "abc\r", PortSerie::CR, 3, 4, "abc\r"},
        {"NAK is stored and fails", "ab" + kNak, PortSerie::CR, 19, -5, "ab" + kNak},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray stored;
        EXPECT_EQ(readUntil(c.incoming, c.terminator, c.maxLength, stored), c.result);
        EXPECT_TRUE(stored.startsWith(c.stored)) << stored.toHex().constData();
        rig.port.Close();
        ASSERT_EQ(rig.port.OpenActive(), 0); // drop what the case left on the line
    }
}

TEST_F(LinkTest, SilenceTimesOutAndMarksTheExpiry)
{
    QByteArray stored;
    EXPECT_EQ(readUntil({}, PortSerie::CR, 19, stored, 200), -4);
    const uint32_t waited = rig.port.LastActivity() - rig.port.WaitStart();
    EXPECT_GE(waited, 200u);
    EXPECT_LT(waited, 400u);
}

TEST_F(LinkTest, NothingIsSentBeforeTheFirstXon)
{
    EXPECT_FALSE(rig.port.ClearToSend());
    EXPECT_EQ(rig.port.WriteBytes(3, "*RS", 200), -4);
    EXPECT_TRUE(peer.take(50).isEmpty());

    peer.send(kXon);
    EXPECT_EQ(rig.port.WriteBytes(3, "*RS", 200), 3);
    EXPECT_EQ(peer.take(), "*RS");
}

TEST_F(LinkTest, XoffHoldsTheNextWriteUntilXonWheneverItCame)
{
    struct Case
    {
        const char *name;
        QByteArray incoming; // after an XON, what the instrument sends while answering
    };
    const Case cases[] = {
        {"XOFF within the answer", kAck + "*AB" + kXoff + "\r"},
        {"XOFF after the answer's CR", kAck + "*AB\r" + kXoff},
        {"XOFF after the answer, behind stale bytes", kAck + "*AB\r" + "late" + kXoff + "\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        peer.send(kXon);
        peer.replyToNextFrame(c.incoming);
        ASSERT_EQ(rig.port.Transact("*?AB"), 4);
        EXPECT_EQ(peer.take(), "*?AB\r");
        EXPECT_EQ(rig.port.WriteBytes(2, "*B", 150), -4);
        EXPECT_TRUE(peer.take(50).isEmpty());
        peer.send(kXon);
        EXPECT_EQ(rig.port.WriteBytes(2, "*B", 150), 2);
        EXPECT_EQ(peer.take(), "*B");
    }
}

TEST_F(LinkTest, StaleBytesAreDroppedBeforeSendingButTheirFlowControlCounts)
{
    struct Case
    {
        const char *name;
        QByteArray stale; // still waiting from an earlier exchange when the query goes out
        QByteArray sent;
    };
    const Case cases[] = {
        {"a late answer, then XON", kXoff + kAck + "*VEBOOT\r" + kXon, "*?VE\r"},
        {"a late answer, then XOFF", kXon + kAck + "*VEBOOT\r" + kXoff, ""},
    };
    rig.port.SetTimeout(150);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        peer.send(c.stale);
        QByteArray answer;
        EXPECT_EQ(rig.port.Transact("*?VE", &answer), -4);
        EXPECT_EQ(answer, "");
        EXPECT_EQ(peer.take(50), c.sent);
    }
}

TEST_F(LinkTest, AHangUpWhileWaitingForXonFailsAtOnce)
{
    EXPECT_FALSE(rig.port.ClearToSend());
    std::thread unplug([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        peer.hangUp();
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(rig.port.WriteBytes(3, "*RS", 1500), -3);
    EXPECT_LT(waited.elapsed(), 700);
    unplug.join();
}

TEST_F(LinkTest, ClearToSendSurvivesCloseAndOpen)
{
    peer.send(kXon);
    EXPECT_EQ(rig.port.WriteBytes(1, "x", 200), 1);
    ASSERT_EQ(rig.port.Close(), 0);
    ASSERT_EQ(rig.port.OpenActive(), 0);
    EXPECT_TRUE(rig.port.ClearToSend());
    EXPECT_EQ(rig.port.WriteBytes(1, "y", 200), 1);
}

TEST_F(LinkTest, Transactions)
{
    struct Case
    {
        const char *name;
        QByteArray command;
        QByteArray reply;
        int result;
        QByteArray sent;
        QByteArray answer;
    };
    const QByteArray hundred = "*XY" + QByteArray(97, 'x');
    const Case cases[] = {
        {"query", "*?VE", kAck + "*VEVERSION\r", 11, "*?VE\r", "*VEVERSION"},
        {"query NAKed: no answer read", "*?VE", kNak + "*VEVERSION\r", -5, "*?VE\r", ""},
        {"command acknowledged", "*RU", kAck, 0, "*RU\r", ""},
        {"command answered by other bytes first", "*RU", "zz\r", 3, "*RU\r", ""},
        {"text ending in CR goes out with two", "*?GL0006\r", kAck + "*GL1\r", 5, "*?GL0006\r\r",
         "*GL1"},
        {"text ending in * is not acknowledged", "*AB*", {}, 0, "*AB*\r", ""},
        {"100-byte answer", "*?XY", kAck + hundred + "\r", 101, "*?XY\r", hundred},
        {"101-byte answer", "*?XY", kAck + hundred + "y\r", -6, "*?XY\r", hundred},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        peer.send(kXon);
        peer.replyToNextFrame(c.reply);
        QByteArray answer;
        EXPECT_EQ(rig.port.Transact(c.command, &answer), c.result);
        EXPECT_EQ(peer.take(), c.sent);
        EXPECT_EQ(answer, c.answer);
        rig.port.Close();
        ASSERT_EQ(rig.port.OpenActive(), 0); // drop what a failed case left on the line
    }
}

// A meter that answered a query late and then its retry too has one answer more on the way
// when the next query goes out.
TEST_F(LinkTest, AnAnswerCountsOnlyForItsOwnQuery)
{
    struct Case
    {
        const char *name;
        QByteArray reply; // what comes after the query "*?GC0300" went out
        int result;
        QByteArray answer;
    };
    // A plan header: twenty bytes as hex pairs.
    const QByteArray header = "*GC" + QByteArray("433200000000000000000000000000000000000A");
    const QByteArray own = kAck + header + "\r";
    const Case cases[] = {
        {"an earlier answer with its ACK", kAck + "*GL0102\r" + own, 44, header},
        {"the tail of an earlier answer", "0102\r" + own, 44, header},
        {"two earlier answers", kAck + "*VEVERSION\r" + kAck + "*I24B41\r" + own, 44, header},
        {"an earlier answer of the same prefix but another kind", kAck + "*GC03\r" + own, 44,
         header},
        {"an earlier answer without the ACK of ours", "*GL0102\r" + header + "\r", 44, header},
        {"an earlier answer, then NAK", kAck + "*GL0102\r" + kNak, -5, ""},
        {"an earlier answer and nothing more", kAck + "*GL0102\r", -4, ""},
        {"a line of no query at all", kAck + "GC43\r", -4, ""},
        {"a line of the right prefix and the wrong length", kAck + "*GC4332\r", -4, ""},
    };
    rig.port.SetTimeout(200);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        peer.send(kXon);
        peer.replyToNextFrame(c.reply);
        QByteArray answer;
        EXPECT_EQ(rig.port.Transact("*?GC0300", &answer), c.result);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(peer.take(), "*?GC0300\r");
        rig.port.Close();
        ASSERT_EQ(rig.port.OpenActive(), 0);
    }
}

TEST_F(LinkTest, RetryRepeatsOnlyFailures)
{
    rig.port.SetTimeout(150);
    peer.send(kXon);
    EXPECT_EQ(rig.port.TransactRetry("*?VE", nullptr, 2), -4);
    EXPECT_EQ(peer.take(), "*?VE\r*?VE\r");

    peer.replyToNextFrame(kAck + "*VEBOOT\r");
    EXPECT_EQ(rig.port.TransactRetry("*?VE", nullptr, 2), 8);
    EXPECT_EQ(peer.take(), "*?VE\r");
}

TEST_F(LinkTest, ChannelLogLines)
{
    rig.port.SetChannelLog(true);
    const QString first = rig.port.LogPath();
    EXPECT_TRUE(first.endsWith(QDir::toNativeSeparators("/temp/chnl00.log")));

    peer.send(kXon);
    peer.replyToNextFrame(kAck + "*VEVERSION\r");
    rig.port.Transact("*?VE");
    peer.replyToNextFrame(kAck);
    rig.port.Transact("*RU");
    rig.port.SetTimeout(100);
    rig.port.Transact("*?GC00"); // no ACK: the log keeps the failure
    rig.port.SetChannelLog(false);
    rig.port.Transact("*RS"); // not logged

    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5) << lines.join('|').constData();
    EXPECT_TRUE(lines[0].startsWith("Dia =")) << lines[0].constData();
    EXPECT_TRUE(lines[0].contains("  Hora="));
    EXPECT_TRUE(lines[1].startsWith("Error=11,Time="));
    EXPECT_TRUE(lines[1].endsWith(",Answer=*VEVERSION,Send=*?VE\r\r")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith("Error=0,Time="));
    EXPECT_TRUE(lines[2].endsWith(",Send=*RU\r\r"));
    EXPECT_FALSE(lines[2].contains("Answer="));
    EXPECT_TRUE(lines[3].startsWith("Error=-4,Time="));
    EXPECT_TRUE(lines[3].endsWith(",Answer=,Send=*?GC00\r\r"));
    EXPECT_EQ(lines[4], "");

    // Switching on again starts the next numbered file; the lines go there.
    rig.port.SetChannelLog(true);
    EXPECT_TRUE(rig.port.LogPath().endsWith("chnl01.log"));
}

TEST(PortMapTest, PortsFolderAloneMapsTheNumbers)
{
    TestRig rig;
    PtyPeer peer;
    ASSERT_TRUE(peer.linkAs(QDir(rig.portsDir()).filePath("COM12")));
    QFile entry(QDir(rig.portsDir()).filePath("COM4"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(peer.devicePath().toLocal8Bit() + "\n");
    entry.close();

    EXPECT_EQ(rig.ports.devicePath(12), peer.devicePath());
    EXPECT_EQ(rig.ports.devicePath(4), peer.devicePath());
    EXPECT_EQ(rig.ports.devicePath(3), QString());
    EXPECT_EQ(rig.port.Open("3", 19200, 0, 8, 2), -1);
    EXPECT_EQ(rig.port.Open("12", 19200, 0, 8, 2), 0);
    EXPECT_EQ(rig.port.Open("x", 19200, 0, 8, 2), -1);
}

} // namespace
