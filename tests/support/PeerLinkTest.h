// A test that drives the far end of the program's COM1 by hand, as a pseudo-terminal.
#pragma once

#include "link/PortSerie.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/TestRig.h"

#include <QByteArray>
#include <QDir>
#include <gtest/gtest.h>

// The port is opened on the peer with the meter's XON/XOFF watched, as every job has it.
class PeerLinkTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(peer.isValid());
        ASSERT_TRUE(peer.linkAs(QDir(rig.portsDir()).filePath("COM1")));
        rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
        ASSERT_EQ(rig.port.OpenActive(), 0);
    }

    static inline const QByteArray kXon = QByteArray(1, PortSerie::XON);
    static inline const QByteArray kXoff = QByteArray(1, PortSerie::XOFF);
    static inline const QByteArray kAck = QByteArray(1, PortSerie::ACK);
    static inline const QByteArray kNak = QByteArray(1, PortSerie::NAK);

    TestRig rig;
    PtyPeer peer;
};
