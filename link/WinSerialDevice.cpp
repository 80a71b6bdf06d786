#include "link/WinSerialDevice.h"

#include "link/WinApi.h"

#include <algorithm>

namespace {

constexpr DWORD kQueueSize = 1024;
// Once bytes flow, a pause this long hands them over: an answer arrives as one burst.
constexpr DWORD kInterByteMs = 5;
// A frame at the slowest rate (11 bits a byte at 19200 baud) takes 0.6 ms a byte; the rest is
// slack for a driver that is slow to start.
constexpr DWORD kWritePerByteMs = 2;
constexpr DWORD kWriteSlackMs = 2000;
constexpr qint64 kChunk = 4096;
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

HANDLE handleOf(void *handle)
{
    return static_cast<HANDLE>(handle);
}

} // namespace

WinSerialDevice::WinSerialDevice() : m_api(WinApi::system()) { }

WinSerialDevice::WinSerialDevice(const WinApi &api) : m_api(api) { }

WinSerialDevice::~WinSerialDevice()
{
    close();
}

bool WinSerialDevice::open(const QString &devicePath, qint32 baud, int parity, int dataBits,
                           int stopBits)
{
    if (isOpen() && !close())
        return false;
    m_pending.clear();
    m_readTotalMs = -1;
    const std::wstring path = devicePath.toStdWString();
    HANDLE handle = m_api.createFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    m_handle = handle;
    if (!configure(baud, parity, dataBits, stopBits) || !setTimeouts(0))
        return giveUp();
    return true;
}

bool WinSerialDevice::configure(qint32 baud, int parity, int dataBits, int stopBits)
{
    HANDLE handle = handleOf(m_handle);
    // A driver that keeps its own queue sizes still works; the settings below are what matter.
    m_api.setupComm(handle, kQueueSize, kQueueSize);
    DCB dcb;
    ZeroMemory(&dcb, sizeof dcb);
    dcb.DCBlength = sizeof dcb;
    if (!m_api.getCommState(handle, &dcb))
        return false;
    // Windows keeps what the last program to use the port set: every field that matters is
    // set here, not only those this program needs changed.
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    // DTR and RTS go through the settings: setting them directly fails on some drivers (and on
    // Wine's pseudo-terminals), and the meter is powered from them on some cables.
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.XonLim = 0;
    dcb.XoffLim = 0;
    // Unused with the driver's flow control off, but SetCommState refuses equal ones, and some
    // virtual-port drivers report both as 0.
    dcb.XonChar = kXon;
    dcb.XoffChar = kXoff;
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = static_cast<BYTE>(dataBits);
    dcb.Parity = parity == NoParity ? NOPARITY : EVENPARITY;
    dcb.StopBits = stopBits == TwoStopBits ? TWOSTOPBITS : ONESTOPBIT;
    return m_api.setCommState(handle, &dcb);
}

bool WinSerialDevice::giveUp()
{
    m_api.closeHandle(handleOf(m_handle));
    m_handle = nullptr;
    m_pending.clear();
    m_readTotalMs = -1;
    return false;
}

bool WinSerialDevice::setTimeouts(unsigned long readTotalMs)
{
    if (m_readTotalMs == static_cast<long>(readTotalMs))
        return true;
    COMMTIMEOUTS timeouts;
    ZeroMemory(&timeouts, sizeof timeouts);
    if (readTotalMs == 0) {
        // Returns at once with what is waiting.
        timeouts.ReadIntervalTimeout = MAXDWORD;
    } else {
        // Not the "return on the first byte" setting (MAXDWORD twice): Wine waits its whole
        // total there. A short pause between bytes ends the read as soon as an answer is in.
        timeouts.ReadIntervalTimeout = kInterByteMs;
        timeouts.ReadTotalTimeoutConstant = readTotalMs;
    }
    timeouts.WriteTotalTimeoutMultiplier = kWritePerByteMs;
    timeouts.WriteTotalTimeoutConstant = kWriteSlackMs;
    if (!m_api.setCommTimeouts(handleOf(m_handle), &timeouts)) {
        m_readTotalMs = -1;
        return false;
    }
    m_readTotalMs = static_cast<long>(readTotalMs);
    return true;
}

bool WinSerialDevice::close()
{
    if (!m_handle)
        return true;
    if (!m_api.closeHandle(handleOf(m_handle)))
        return false;
    m_handle = nullptr;
    m_pending.clear();
    return true;
}

bool WinSerialDevice::isOpen() const
{
    return m_handle != nullptr;
}

bool WinSerialDevice::purge()
{
    if (!m_handle)
        return false;
    m_pending.clear();
    return m_api.purgeComm(handleOf(m_handle),
                     PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
}

bool WinSerialDevice::fill(int timeoutMs)
{
    HANDLE handle = handleOf(m_handle);
    DWORD errors = 0;
    COMSTAT status;
    ZeroMemory(&status, sizeof status);
    // Also clears the line-error flags (framing, parity), which would otherwise stop reading.
    if (!m_api.clearCommError(handle, &errors, &status))
        return false;
    qint64 want = kChunk;
    if (status.cbInQue > 0) {
        want = std::min<qint64>(status.cbInQue, kChunk);
        timeoutMs = 0;
    } else if (timeoutMs <= 0) {
        return true;
    }
    if (!setTimeouts(static_cast<unsigned long>(timeoutMs)))
        return false;
    char bytes[kChunk];
    DWORD got = 0;
    if (!m_api.readFile(handle, bytes, static_cast<DWORD>(want), &got, nullptr))
        return false;
    m_pending.append(bytes, static_cast<qsizetype>(got));
    return true;
}

qint64 WinSerialDevice::read(char *data, qint64 maxSize, int timeoutMs)
{
    if (!m_handle)
        return -1;
    if (m_pending.isEmpty() && !fill(timeoutMs))
        return -1;
    const qint64 count = std::min<qint64>(maxSize, m_pending.size());
    std::copy_n(m_pending.constData(), count, data);
    m_pending.remove(0, static_cast<qsizetype>(count));
    return count;
}

qint64 WinSerialDevice::write(const char *data, qint64 size)
{
    if (!m_handle)
        return -1;
    qint64 done = 0;
    while (done < size) {
        DWORD written = 0;
        const DWORD part = static_cast<DWORD>(std::min<qint64>(size - done, kChunk));
        if (!m_api.writeFile(handleOf(m_handle), data + done, part, &written, nullptr) || written == 0)
            return -1;
        done += written;
    }
    return size;
}
