// The serial device and the port check against the answers of a real PC's drivers, which Wine
// never gives: the Win32 calls go to stand-ins here. Built for Windows only (tests/win/).

#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortCheck.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/WinApi.h"
#include "link/WinSerialDevice.h"

#include <gtest/gtest.h>

namespace {

// What the stand-in driver does; reset by each test.
struct Driver
{
    DWORD openError = 0; // CreateFile fails with it
    bool failGetState = false;
    bool failSetState = false;
    bool failTimeouts = false;
    bool failPurge = false;
    DWORD readError = 0; // ReadFile fails with it once `incoming` is used up
    DWORD writeError = 0; // WriteFile fails with it after handing over half the bytes
    DCB leftBehind {}; // what the last program to use the port set
    DCB set {}; // what SetCommState was given last
    QByteArray incoming;
    QByteArray written;
    QList<WinPort> listed;
    int openHandles = 0;
    DWORD lastError = 0;
};
Driver driver;
HANDLE const kHandle = reinterpret_cast<HANDLE>(0x5150);

BOOL fail(DWORD error)
{
    driver.lastError = error;
    return FALSE;
}

HANDLE WINAPI createFile(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE)
{
    // One program at a time, as Windows opens a COM port.
    if (driver.openHandles > 0)
        driver.openError = ERROR_ACCESS_DENIED;
    if (driver.openError) {
        fail(driver.openError);
        return INVALID_HANDLE_VALUE;
    }
    ++driver.openHandles;
    return kHandle;
}
BOOL WINAPI closeHandle(HANDLE)
{
    --driver.openHandles;
    driver.openError = 0;
    return TRUE;
}
BOOL WINAPI setupComm(HANDLE, DWORD, DWORD)
{
    return TRUE;
}
BOOL WINAPI getCommState(HANDLE, LPDCB dcb)
{
    if (driver.failGetState)
        return fail(ERROR_GEN_FAILURE);
    *dcb = driver.leftBehind;
    dcb->DCBlength = sizeof(DCB);
    return TRUE;
}
BOOL WINAPI setCommState(HANDLE, LPDCB dcb)
{
    // Windows refuses equal XON and XOFF characters.
    if (driver.failSetState || dcb->XonChar == dcb->XoffChar)
        return fail(ERROR_INVALID_PARAMETER);
    driver.set = *dcb;
    return TRUE;
}
BOOL WINAPI setCommTimeouts(HANDLE, LPCOMMTIMEOUTS)
{
    return driver.failTimeouts ? fail(ERROR_GEN_FAILURE) : TRUE;
}
BOOL WINAPI purgeComm(HANDLE, DWORD)
{
    return driver.failPurge ? fail(ERROR_GEN_FAILURE) : TRUE;
}
BOOL WINAPI clearCommError(HANDLE, LPDWORD errors, LPCOMSTAT status)
{
    *errors = 0;
    ZeroMemory(status, sizeof *status);
    status->cbInQue = static_cast<DWORD>(driver.incoming.size());
    return TRUE;
}
BOOL WINAPI readFile(HANDLE, LPVOID data, DWORD size, LPDWORD got, LPOVERLAPPED)
{
    *got = 0;
    if (driver.incoming.isEmpty())
        return driver.readError ? fail(driver.readError) : TRUE;
    *got = std::min<DWORD>(size, static_cast<DWORD>(driver.incoming.size()));
    memcpy(data, driver.incoming.constData(), *got);
    driver.incoming.remove(0, *got);
    return TRUE;
}
BOOL WINAPI writeFile(HANDLE, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED)
{
    *written = driver.writeError ? size / 2 : size;
    driver.written.append(static_cast<const char *>(data), *written);
    return driver.writeError ? fail(driver.writeError) : TRUE;
}
DWORD WINAPI getLastError()
{
    return driver.lastError;
}
QList<WinPort> listPorts()
{
    return driver.listed;
}

const WinApi standIns {createFile,      closeHandle, setupComm,      getCommState,
                       setCommState,    setCommTimeouts, purgeComm,  clearCommError,
                       readFile,        writeFile,   getLastError,   listPorts};

class WinApiTest : public ::testing::Test
{
protected:
    WinApiTest()
    {
        driver = Driver {};
        // Another program's leftovers, and a virtual-port driver that reports both characters
        // as 0.
        DCB &left = driver.leftBehind;
        left.fParity = TRUE;
        left.fDsrSensitivity = TRUE;
        left.fTXContinueOnXoff = FALSE;
        left.fErrorChar = TRUE;
        left.ErrorChar = '?';
        left.fOutX = TRUE;
        left.fInX = TRUE;
        left.fOutxCtsFlow = TRUE;
        left.fNull = TRUE;
        left.fAbortOnError = TRUE;
        left.fDtrControl = DTR_CONTROL_HANDSHAKE;
        left.fRtsControl = RTS_CONTROL_HANDSHAKE;
        left.XonChar = 0;
        left.XoffChar = 0;
        left.XonLim = 2048;
        left.XoffLim = 512;
        settings.ActivePort = QStringLiteral("3");
    }

    RunSettings settings;
    SystemPortMap map {settings};
    SteadyClock clock;
    WinSerialDevice device {standIns};
    PortSerie port {device, map, clock, settings};
};

TEST_F(WinApiTest, EveryLineSettingIsOurs)
{
    ASSERT_EQ(port.OpenActive(), 0);
    const DCB &dcb = driver.set;
    EXPECT_EQ(dcb.XonChar, 0x11);
    EXPECT_EQ(dcb.XoffChar, 0x13);
    EXPECT_FALSE(dcb.fParity);
    EXPECT_FALSE(dcb.fDsrSensitivity);
    EXPECT_TRUE(dcb.fTXContinueOnXoff);
    EXPECT_FALSE(dcb.fErrorChar);
    EXPECT_TRUE(dcb.fBinary);
    EXPECT_FALSE(dcb.fOutxCtsFlow);
    EXPECT_FALSE(dcb.fOutxDsrFlow);
    EXPECT_FALSE(dcb.fOutX);
    EXPECT_FALSE(dcb.fInX);
    EXPECT_FALSE(dcb.fNull);
    EXPECT_FALSE(dcb.fAbortOnError);
    EXPECT_EQ(dcb.fDtrControl, DWORD(DTR_CONTROL_ENABLE));
    EXPECT_EQ(dcb.fRtsControl, DWORD(RTS_CONTROL_ENABLE));
    EXPECT_EQ(dcb.XonLim, 0);
    EXPECT_EQ(dcb.XoffLim, 0);
    EXPECT_EQ(dcb.BaudRate, DWORD(19200));
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, NOPARITY);
    EXPECT_EQ(dcb.StopBits, TWOSTOPBITS);
}

TEST_F(WinApiTest, AFailedOpenLetsThePortGo)
{
    const struct
    {
        const char *step;
        bool Driver::*fails;
    } steps[] = {
        {"GetCommState", &Driver::failGetState},
        {"SetCommState", &Driver::failSetState},
        {"SetCommTimeouts", &Driver::failTimeouts},
        {"PurgeComm", &Driver::failPurge},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        driver.*step.fails = true;
        EXPECT_EQ(port.OpenActive(), -1);
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(driver.openHandles, 0) << "the port is still held";
        // The next open is not refused as "busy" by the port this program held itself.
        driver.*step.fails = false;
        EXPECT_EQ(port.OpenActive(), 0);
        EXPECT_EQ(port.Close(), 0);
        EXPECT_EQ(driver.openHandles, 0);
    }
}

TEST_F(WinApiTest, FailedOpensSayWhy)
{
    const QString com7 = map.devicePath(7);
    const WinPort listed7 {QStringLiteral("COM7"), {}, {}, {}, {}, false};
    const struct
    {
        DWORD error;
        bool listed;
        PortCheck::State state;
    } cases[] = {
        {ERROR_ACCESS_DENIED, true, PortCheck::State::Busy},
        {ERROR_ACCESS_DENIED, false, PortCheck::State::Busy},
        {ERROR_FILE_NOT_FOUND, false, PortCheck::State::NoDevice},
        {ERROR_FILE_NOT_FOUND, true, PortCheck::State::Missing},
        {ERROR_GEN_FAILURE, true, PortCheck::State::Missing},
        {ERROR_GEN_FAILURE, false, PortCheck::State::NoDevice},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << (c.listed ? " listed" : " unlisted"));
        driver.listed = c.listed ? QList<WinPort> {listed7} : QList<WinPort> {};
        driver.openError = c.error;
        EXPECT_EQ(PortCheck::explainFailedOpen(com7, standIns), c.state);
        EXPECT_EQ(PortCheck::probe(com7, standIns), c.state);
        EXPECT_EQ(driver.openHandles, 0);
    }
    driver.openError = 0;
    EXPECT_EQ(PortCheck::probe(com7, standIns), PortCheck::State::Free);
    EXPECT_EQ(driver.openHandles, 0);
}

TEST_F(WinApiTest, AnAdapterLostMidTransferGivesMinus3)
{
    // The errors a USB adapter's driver gives when it is pulled out or resets.
    for (const DWORD error : {ERROR_GEN_FAILURE, ERROR_BAD_COMMAND, ERROR_OPERATION_ABORTED}) {
        SCOPED_TRACE(error);
        driver.readError = 0;
        driver.writeError = 0;
        driver.written.clear();
        port.SetFlowMode(0);
        ASSERT_EQ(port.OpenActive(), 0);

        // Half an answer, then the driver fails: no answer comes back as a success.
        driver.incoming = "*VEVERS";
        driver.readError = error;
        QByteArray answer;
        EXPECT_EQ(port.Transact("*?VE", &answer), -3);
        EXPECT_EQ(driver.written, QByteArray("*?VE\r"));

        // A write the driver breaks off: not counted as sent.
        driver.readError = 0;
        driver.writeError = error;
        driver.written.clear();
        EXPECT_EQ(port.WriteBytes(8, "*FL:0000", 1000), -3);
        EXPECT_EQ(port.Transact("*IN1"), -3);
        EXPECT_EQ(port.Close(), 0);
        EXPECT_EQ(driver.openHandles, 0);
    }
}

} // namespace
