// The emulated meter itself: its protocol core without I/O, and the meter on its pseudo-terminal
// spoken to with plain POSIX reads and writes.

#include "sim/Meter.h"
#include "sim/Simulator.h"
#include "tests/support/IntelHex.h"
#include "tests/support/SimHarness.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace sim;

namespace {

// The command lines that write `image` into the channel-plan segment.
QByteArrayList planFlashLines(const QByteArray &image)
{
    QByteArrayList lines {"*FL" + hexRecord(0, 2, QByteArray::fromHex("8000"))};
    for (int at = 0; at < image.size(); at += 16)
        lines << "*FL" + hexRecord(at, 0, image.mid(at, 16));
    lines << "*FL" + hexRecord(0, 1, {});
    return lines;
}

SimPlan planC21WithChannels(int count)
{
    SimPlan plan {QStringLiteral("C21"), QStringLiteral("FM"), QStringLiteral("5.50"), {}};
    plan.channels.resize(count);
    plan.channels[0]
        = {QStringLiteral("CH21"),    QStringLiteral("471.25"), QStringLiteral("474.00"),
           QStringLiteral("-1.25"),   QStringLiteral("8.0"),    QStringLiteral("ON"),
           QStringLiteral("DIGITAL"), QStringLiteral("6875"),   QStringLiteral("DVB"),
           QStringLiteral("QAM64"),   QStringLiteral("AUTO")};
    return plan;
}

// The program's side of the line, raw, at a chosen rate.
class Line
{
public:
    Line(const QString &path, speed_t speed)
    {
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t {};
        tcgetattr(m_fd, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
        tcsetattr(m_fd, TCSANOW, &t);
        tcflush(m_fd, TCIOFLUSH);
    }
    ~Line() { ::close(m_fd); }
    bool isOpen() const { return m_fd >= 0; }

    void send(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(m_fd, bytes.data(), bytes.size()), bytes.size());
    }

    // What arrives within `ms`, or sooner once `done` says the bytes so far are enough.
    QByteArray read(int ms, const std::function<bool(const QByteArray &)> &done = {})
    {
        QByteArray got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline && !(done && done(got))) {
            pollfd fd {m_fd, POLLIN, 0};
            if (poll(&fd, 1, 5) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return got;
    }

    // A command and its reply without the XON bytes: ACK + line + CR, ACK, or NAK.
    QByteArray transact(const QByteArray &command, int ms = 1000)
    {
        read(0);
        send(command + '\r');
        const bool query = command.startsWith("*?");
        auto complete = [query](const QByteArray &got) {
            if (got.contains(kNak))
                return true;
            const int ack = got.indexOf(kAck);
            return ack >= 0 && (!query || got.indexOf(kCr, ack) > ack);
        };
        return read(ms, complete).replace(kXon, "");
    }

private:
    int m_fd = -1;
};

QByteArray answer(const QByteArray &line)
{
    return QByteArray(1, kAck) + line + kCr;
}

} // namespace

TEST(MeterImage, LaysOutPlansAsTheFlashHoldsThem)
{
    const QByteArray image = Meter::encodePlanImage({planC21WithChannels(45)});
    EXPECT_EQ(image.left(16).toHex(' ').toUpper(),
              "43 41 4E 41 4C 49 54 5A 41 43 49 00 00 00 01 00");
    EXPECT_EQ(image.mid(16, 20).toHex(' ').toUpper(),
              "43 32 31 00 00 00 20 20 2A 00 2D 10 26 02 01 00 50 04 FF FF");
    EXPECT_EQ(image.mid(36, 6).toHex(' ').toUpper(), "01 00 01 01 FF FF");
    EXPECT_EQ(image.mid(42, 14).toHex(' ').toUpper(), "43 48 32 31 E2 1F 01 01 50 FF 10 83 DB 9A");
    EXPECT_EQ(image.size(), 42 + 45 * 14);
}

// Each case starts a fresh meter and sends its commands in order; the last reply and the state
// that follows are checked.
struct StateCase
{
    const char *name;
    MeterState start;
    bool mainProgram;
    QByteArrayList commands;
    char lastReply;
    MeterState end;
};

void PrintTo(const StateCase &c, std::ostream *out)
{
    *out << c.name;
}

class MeterStates : public testing::TestWithParam<StateCase>
{
};

TEST_P(MeterStates, FollowsTheTransferSequences)
{
    const StateCase &c = GetParam();
    Scenario scenario = Scenario::builtIn();
    scenario.state = c.start;
    scenario.hasMainProgram = c.mainProgram;
    Meter meter(scenario);
    Reply reply;
    for (const QByteArray &command : c.commands)
        reply = meter.handle(command, 0);
    ASSERT_FALSE(reply.bytes.isEmpty());
    EXPECT_EQ(reply.bytes.at(0), c.lastReply);
    EXPECT_EQ(meter.state(), c.end);
}

const QByteArray kLoaderLine = hexRecord(0x0100, 0, QByteArray::fromHex("0102030405"));

INSTANTIATE_TEST_SUITE_P(
    Sim, MeterStates,
    testing::Values(
        StateCase {
            "BootNeedsUnlock", MeterState::Version, true, {"*BO"}, kNak, MeterState::Version},
        StateCase {
            "UnlockThenBoot", MeterState::Version, true, {"*5806&", "*BO"}, kAck, MeterState::Boot},
        StateCase {
            "ResetFindsMainProgram", MeterState::Boot, true, {"*RS"}, kAck, MeterState::Version},
        StateCase {"ResetStaysInBootWithoutProgram",
                   MeterState::Boot,
                   false,
                   {"*RS"},
                   kAck,
                   MeterState::Boot},
        StateCase {
            "RunWithoutLoaderRefused", MeterState::Boot, true, {"*RU"}, kNak, MeterState::Boot},
        StateCase {"LoaderLineWithBadChecksum",
                   MeterState::Boot,
                   true,
                   {"*HX:0501000001020304050F"},
                   kNak,
                   MeterState::Boot},
        StateCase {"LoaderUploadAndRun",
                   MeterState::Boot,
                   true,
                   {"*HX" + kLoaderLine, "*RU"},
                   kAck,
                   MeterState::Loader},
        StateCase {"PlansNotServedByLoader",
                   MeterState::Loader,
                   true,
                   {"*?GC00"},
                   kNak,
                   MeterState::Loader},
        StateCase {
            "FlashWriteNeedsErase",
            MeterState::Loader,
            true,
            {"*FL" + hexRecord(0, 2, QByteArray::fromHex("8000")), "*FL" + hexRecord(0, 0, "AB")},
            kNak,
            MeterState::Loader},
        StateCase {"EraseOutOfRange", MeterState::Loader, true, {"*FE7"}, kNak, MeterState::Loader},
        StateCase {"ProgramErasedRestartsInBoot",
                   MeterState::Loader,
                   true,
                   {"*FE6", "*IN1"},
                   kAck,
                   MeterState::Boot},
        StateCase {"RestartIntoMainProgram",
                   MeterState::Loader,
                   true,
                   {"*FE0", "*IN1"},
                   kAck,
                   MeterState::Version},
        StateCase {"MarkSetNeedsUnlock",
                   MeterState::Version,
                   true,
                   {"*Y3O499332057538356086146"},
                   kNak,
                   MeterState::Version},
        StateCase {
            "UnknownCommand", MeterState::Version, true, {"*ZZ"}, kNak, MeterState::Version}),
    [](const testing::TestParamInfo<StateCase> &info) { return info.param.name; });

TEST(MeterMarks, WrittenAndReadBack)
{
    Meter meter(Scenario::builtIn());
    meter.handle("*5806&", 0);
    EXPECT_EQ(meter.handle("*Y3O499332057538356086146", 0).bytes, QByteArray(1, kAck));
    EXPECT_EQ(meter.handle("*?I2A80068001", 0).bytes, answer("*I243"));
    meter.handle("*M9J495041686172226874926", 0);
    EXPECT_EQ(meter.handle("*?I2A80070001", 0).bytes, answer("*I250"));
    meter.handle("*I2A800703030303030303030", 0);
    meter.handle("*M3U438336454259706555548", 0);
    EXPECT_EQ(meter.upgradeMark(), "00000000");
    EXPECT_EQ(meter.channelMark(), "00000000");
}

TEST(MeterFaults, ALateReplyPutsTheRetrysReplyInFrontOfTheNextOne)
{
    Meter meter(Scenario::builtIn());
    meter.addFault({FaultKind::Late, {"*?VE"}, 0, 1, 1700, {}});
    const QByteArray version = answer("*VEVERSION 2.80");
    const Reply late = meter.handle("*?VE", 0);
    EXPECT_EQ(late.delayMs, 1700);
    EXPECT_EQ(late.bytes, version);
    const Reply retry = meter.handle("*?VE", 1700);
    EXPECT_EQ(retry.delayMs, 0);
    EXPECT_EQ(retry.bytes, QByteArray());
    EXPECT_EQ(meter.handle("*?I2A80068001", 1710).bytes, version + answer("*I230"));
    EXPECT_EQ(meter.handle("*?VE", 1720).bytes, version); // once
}

class SimLine : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        meter = startMeterAt(folder.path(), 3, scenario());
        ASSERT_TRUE(meter);
    }
    virtual Scenario scenario() { return Scenario::builtIn(); }
    QString link() const { return comLinkPath(folder.path(), 3); }

    QTemporaryDir folder;
    std::unique_ptr<Simulator> meter;
};

TEST_F(SimLine, IdentifiesItself)
{
    Line line(link(), B19200);
    ASSERT_TRUE(line.isOpen());
    EXPECT_EQ(line.transact("*?VE"), answer("*VEVERSION 2.80"));
    const QByteArray name = line.transact("*?I2A81FA0020");
    ASSERT_TRUE(name.startsWith(QByteArray(1, kAck) + "*I2")) << name.toStdString();
    EXPECT_EQ(QByteArray::fromHex(name.mid(4, name.size() - 5)),
              QByteArray("KAVIRO-12 LT").leftJustified(32, '\0'));
    EXPECT_EQ(meter->commandTexts(), QByteArrayList({"*?VE", "*?I2A81FA0020"}));
}

TEST_F(SimLine, IgnoresTheLoneCrOfADoubleCrFrame)
{
    Line line(link(), B19200);
    line.send("*?GL020601\r\r");
    // Long enough for a NAK to the second CR to show up too.
    const QByteArray reply = line.read(400).replace(kXon, "");
    EXPECT_EQ(reply, answer("*GL4E02C7F23E02010101 "));
    EXPECT_EQ(meter->commandTexts(), QByteArrayList({"*?GL020601"}));
}

TEST_F(SimLine, SaysNothingAtAnotherRate)
{
    Line line(link(), B57600);
    line.send("*?VE\r");
    EXPECT_EQ(line.read(400), QByteArray());
    EXPECT_TRUE(meter->commandTexts().isEmpty());
}

TEST_F(SimLine, PlanWrittenThroughFlashLinesComesBackFromThePlanQueries)
{
    Line line(link(), B19200);
    const QByteArray ack(1, kAck);
    for (const QByteArray &command :
         {QByteArray("*5806&"), QByteArray("*Y3O499332057538356086146"), QByteArray("*BO"),
          "*HX" + kLoaderLine, QByteArray("*RU"), QByteArray("*FE0")})
        ASSERT_EQ(line.transact(command), ack) << command.toStdString();

    SimPlan plan = planC21WithChannels(2);
    plan.name = QStringLiteral("NEW");
    plan.channels[1].name = QStringLiteral("E5");
    for (const QByteArray &command : planFlashLines(Meter::encodePlanImage({plan})))
        ASSERT_EQ(line.transact(command), ack) << command.toStdString();
    ASSERT_EQ(line.transact("*IN1"), ack);
    EXPECT_EQ(meter->state(), MeterState::Version);

    EXPECT_EQ(line.transact("*?GC00"), answer("*GC01"));
    EXPECT_EQ(line.transact("*?GC0300"),
              answer("*GC4E45570000002020"
                     "2A00"
                     "0210"
                     "2602"
                     "01005004FFFF"));
    EXPECT_EQ(line.transact("*?GC020000"), answer("*GC43483231E21F010150FF1083DB9A"));
    EXPECT_EQ(line.transact("*?GC020001").left(12), QByteArray(1, kAck) + "*GC45352020");
    EXPECT_EQ(line.transact("*?GC020002"), QByteArray(1, kNak));
    EXPECT_EQ(line.transact("*?GC0301"), QByteArray(1, kNak));
}

TEST_F(SimLine, StallsWithXoffThenReleasesAndLosesWhatComesMeanwhile)
{
    meter->addFault({FaultKind::Stall, {"*?VE"}, 0, 1, 300, {}});
    Line line(link(), B19200);
    line.send("*?VE\r");
    const auto sent = std::chrono::steady_clock::now();
    const QByteArray stopped
        = line.read(1500, [](const QByteArray &got) { return got.contains(kXoff); });
    ASSERT_TRUE(stopped.contains(kXoff)) << stopped.toHex().toStdString();
    EXPECT_EQ(stopped.left(stopped.indexOf(kXoff)).replace(kXon, ""), answer("*VEVERSION 2.80"));

    line.send("*RS\r"); // sent while told to stop
    const QByteArray released
        = line.read(1500, [](const QByteArray &got) { return got.contains(kXon); });
    ASSERT_TRUE(released.contains(kXon)) << released.toHex().toStdString();
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(280));
    EXPECT_EQ(meter->overruns(), 4);
    EXPECT_EQ(meter->commandTexts(), QByteArrayList {"*?VE"});
    EXPECT_EQ(line.transact("*?VE"), answer("*VEVERSION 2.80")); // the fault was for once
    EXPECT_EQ(meter->overruns(), 4);
}

TEST_F(SimLine, HangUpDropsTheDeviceMidTransfer)
{
    meter->setState(MeterState::Loader);
    meter->addFault({FaultKind::HangUp, {"*FL"}, 2, 1, 0, {}});
    Line line(link(), B19200);
    const QByteArrayList lines = planFlashLines(Meter::encodePlanImage({planC21WithChannels(1)}));
    line.transact("*FE0");
    EXPECT_EQ(line.transact(lines[0]), QByteArray(1, kAck));
    EXPECT_EQ(line.transact(lines[1]), QByteArray(1, kAck));
    EXPECT_EQ(line.transact(lines[2], 300), QByteArray());
    EXPECT_TRUE(meter->hungUp());
    EXPECT_FALSE(QFileInfo::exists(link()));
}
