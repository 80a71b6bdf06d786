#include "link/PortCheck.h"

#include "link/PortMap.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "link/WinApi.h"
#else
#include <QSerialPort>
#include <QSerialPortInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace PortCheck {

namespace {

// One entry of the system's list of serial ports.
struct SystemPort
{
    QString name; // "ttyUSB0", "COM3"
    QString location; // "/dev/ttyUSB0", "\\.\COM3"
    QString description;
    QString manufacturer;
    QString serialNumber;
    QString vidPid;
};

#ifdef Q_OS_WIN
QList<SystemPort> systemPorts(const WinApi &api = WinApi::system())
{
    QList<SystemPort> ports;
    for (const WinPort &port : api.listPorts())
        ports.append({port.name, QStringLiteral("\\\\.\\") + port.name, port.description,
                      port.manufacturer, port.serialNumber, port.vidPid});
    return ports;
}
#else
QList<SystemPort> systemPorts()
{
    QList<SystemPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SystemPort port {info.portName(),     info.systemLocation(), info.description(),
                         info.manufacturer(), info.serialNumber(),   {}};
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            port.vidPid = QStringLiteral("%1:%2")
                              .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                              .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        ports.append(port);
    }
    return ports;
}
#endif

// The system's entry for a device reached through any chain of symlinks (ports/COM3 ->
// /dev/serial/by-id/... -> /dev/ttyUSB0).
const SystemPort *findInfo(const QList<SystemPort> &infos, const QString &device)
{
#ifdef Q_OS_WIN
    const QString name = winPortName(device);
    for (const SystemPort &info : infos) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
#else
    const QString canonical = QFileInfo(device).canonicalFilePath();
    for (const SystemPort &info : infos) {
        if (info.location == device || info.name == device
            || (!canonical.isEmpty() && info.location == canonical))
            return &info;
    }
    return nullptr;
#endif
}

} // namespace

#ifdef Q_OS_WIN
State explainFailedOpen(const QString &devicePath, const WinApi &api)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
    const std::wstring path = devicePath.toStdWString();
    HANDLE handle = api.createFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        api.closeHandle(handle);
        return State::Busy;
    }
    // Windows refuses a port another program holds with "access denied".
    const DWORD error = api.getLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        return State::Busy;
    // Every number has a device name there: only one the system lists stands for a device.
    return findInfo(systemPorts(api), devicePath) ? State::Missing : State::NoDevice;
}

State explainFailedOpen(const QString &devicePath)
{
    return explainFailedOpen(devicePath, WinApi::system());
}

State probe(const QString &devicePath, const WinApi &api)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
    const std::wstring path = devicePath.toStdWString();
    HANDLE handle = api.createFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return explainFailedOpen(devicePath, api);
    api.closeHandle(handle);
    return State::Free;
}

State probe(const QString &devicePath)
{
    return probe(devicePath, WinApi::system());
}
#else
State explainFailedOpen(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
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
}

State probe(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return State::NoDevice;
    if (!QFileInfo::exists(devicePath))
        return State::Missing;
    QSerialPort port;
    port.setPortName(devicePath);
    if (!port.open(QIODevice::ReadWrite))
        return explainFailedOpen(devicePath);
    port.close();
    return State::Free;
}
#endif

void describeAdapter(Port &port)
{
    const auto infos = systemPorts();
    const SystemPort *info = findInfo(infos, port.device);
    if (!info)
        return;
    port.description = info->description;
    port.manufacturer = info->manufacturer;
    port.serialNumber = info->serialNumber;
    port.vidPid = info->vidPid;
}

QList<Port> listPorts(const PortMap &map, int lastCom)
{
#ifdef Q_OS_WIN
    const auto infos = systemPorts();
#endif
    QList<Port> ports;
    for (const int com : map.searchOrder(lastCom)) {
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
        //: The state of a serial port: nobody holds it.
        return QCoreApplication::translate("PortCheck", "free");
    case State::Busy:
        return QCoreApplication::translate("PortCheck", "busy (another program holds it)");
    case State::NoPermission:
        //: The state of a serial port: the user may not open it.
        return QCoreApplication::translate("PortCheck", "no permission");
    case State::Missing:
        return QCoreApplication::translate("PortCheck", "missing (the device is gone)");
    case State::NoDevice:
        //: The state of a port number: no device stands behind it.
        return QCoreApplication::translate("PortCheck", "no device");
    }
    return {};
}

QString stateHint(State state)
{
    switch (state) {
    case State::NoPermission:
#if defined(Q_OS_LINUX)
        //: "dialout" is the name of a system group and stays as it is.
        return QCoreApplication::translate("PortCheck",
                                           "add your user to the dialout group and log in again");
#else
        return QCoreApplication::translate("PortCheck",
                                           "ask the administrator for access to the port");
#endif
    case State::Busy:
        return QCoreApplication::translate("PortCheck", "close the program that uses it");
    case State::Missing:
#ifdef Q_OS_WIN
        return QCoreApplication::translate(
            "PortCheck", "plug the adapter in again, or see its port number in Device Manager");
#else
        //: "ports" is the name of a folder of the base directory.
        return QCoreApplication::translate("PortCheck",
                                           "plug the adapter in again or correct the ports folder");
#endif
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
