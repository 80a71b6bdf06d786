#include "link/PortCheck.h"

#include "link/PortMap.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace PortCheck {

namespace {

// The system's entry for a device reached through any chain of symlinks (ports/COM3 ->
// /dev/serial/by-id/... -> /dev/ttyUSB0).
const QSerialPortInfo *findInfo(const QList<QSerialPortInfo> &infos, const QString &device)
{
    const QString canonical = QFileInfo(device).canonicalFilePath();
    for (const QSerialPortInfo &info : infos) {
        if (info.systemLocation() == device || info.portName() == device
            || (!canonical.isEmpty() && info.systemLocation() == canonical))
            return &info;
    }
    return nullptr;
}

} // namespace

State explainFailedOpen(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
#ifdef Q_OS_WIN
    // Windows refuses a port another program holds with "access denied"; a listed port that
    // would not open is therefore held.
    const auto infos = QSerialPortInfo::availablePorts();
    return findInfo(infos, devicePath) ? State::Busy : State::Missing;
#else
    if (!QFileInfo::exists(devicePath))
        return State::Missing;
    const QByteArray path = devicePath.toLocal8Bit();
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES)
        return State::NoPermission;
    // A node whose hardware is not there (a ttyS without its UART, an adapter being unplugged)
    // refuses even a plain open; anything else that stops the serial open is another holder
    // (its lock or its exclusive use).
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == EIO || error == ENXIO || error == ENODEV || error == ENOENT)
            return State::Missing;
        if (error == EACCES || error == EPERM)
            return State::NoPermission;
        return State::Busy;
    }
    ::close(fd);
    return State::Busy;
#endif
}

State probe(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
#ifndef Q_OS_WIN
    if (!QFileInfo::exists(devicePath))
        return State::Missing;
#endif
    QSerialPort port;
    port.setPortName(devicePath);
    if (!port.open(QIODevice::ReadWrite))
        return explainFailedOpen(devicePath);
    port.close();
    return State::Free;
}

void describeAdapter(Port &port)
{
    const auto infos = QSerialPortInfo::availablePorts();
    const QSerialPortInfo *info = findInfo(infos, port.device);
    if (!info)
        return;
    port.description = info->description();
    port.manufacturer = info->manufacturer();
    port.serialNumber = info->serialNumber();
    if (info->hasVendorIdentifier() && info->hasProductIdentifier())
        port.vidPid = QStringLiteral("%1:%2")
                          .arg(info->vendorIdentifier(), 4, 16, QLatin1Char('0'))
                          .arg(info->productIdentifier(), 4, 16, QLatin1Char('0'));
}

QList<Port> listPorts(const PortMap &map, int lastCom)
{
#ifdef Q_OS_WIN
    const auto infos = QSerialPortInfo::availablePorts();
#endif
    QList<Port> ports;
    for (int com = 1; com <= lastCom; ++com) {
        Port port;
        port.com = com;
        port.device = map.devicePath(com);
        if (port.device.isEmpty())
            continue;
#ifdef Q_OS_WIN
        // Every number maps to "COMn" there: only those the system has are worth a line.
        if (!findInfo(infos, port.device))
            continue;
#endif
        describeAdapter(port);
        port.state = probe(port.device);
        ports << port;
    }
    return ports;
}

QString stateText(State state)
{
    switch (state) {
    case State::Free:
        return QStringLiteral("free");
    case State::Busy:
        return QStringLiteral("busy (another program holds it)");
    case State::NoPermission:
        return QStringLiteral("no permission");
    case State::Missing:
        return QStringLiteral("missing (the device is gone)");
    case State::NoDevice:
        return QStringLiteral("no device");
    }
    return {};
}

QString stateHint(State state)
{
    switch (state) {
    case State::NoPermission:
#if defined(Q_OS_LINUX)
        return QStringLiteral("add your user to the dialout group and log in again");
#else
        return QStringLiteral("ask the administrator for access to the port");
#endif
    case State::Busy:
        return QStringLiteral("close the program that uses it");
    case State::Missing:
        return QStringLiteral("plug the adapter in again or correct the ports folder");
    default:
        return {};
    }
}

QString deviceSummary(const Port &port)
{
    QString text = port.device;
    if (!port.description.isEmpty())
        text += QStringLiteral(", ") + port.description;
    return text;
}

} // namespace PortCheck
