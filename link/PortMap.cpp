#include "link/PortMap.h"

#include "base/RunSettings.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_WIN
#include "link/WinPortList.h"
#else
#include <QSerialPortInfo>

namespace {

bool isUsbAdapter(const QString &name)
{
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"))
            || name.startsWith(QLatin1String("cu.usb"));
}

QString fromPortsFolder(const QDir &ports, int comNumber)
{
    const QFileInfo entry(ports.filePath(QStringLiteral("COM%1").arg(comNumber)));
    if (entry.isSymLink())
        return entry.symLinkTarget();
    if (!entry.isFile())
        return {};
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(file.readLine()).trimmed();
}

QList<QSerialPortInfo> systemList()
{
    auto ports = QSerialPortInfo::availablePorts();
    QCollator natural;
    natural.setNumericMode(true);
    std::stable_sort(ports.begin(), ports.end(),
                     [&](const QSerialPortInfo &a, const QSerialPortInfo &b) {
                         const bool usbA = isUsbAdapter(a.portName());
                         const bool usbB = isUsbAdapter(b.portName());
                         if (usbA != usbB)
                             return usbA;
                         return natural.compare(a.portName(), b.portName()) < 0;
                     });
    return ports;
}

QString fromSystemList(int comNumber)
{
    const auto ports = systemList();
    if (comNumber < 1 || comNumber > ports.size())
        return {};
    return ports.at(comNumber - 1).systemLocation();
}

} // namespace
#endif

QList<int> portSearchOrder(int lastCom, const QList<ListedPort> &listed)
{
    QList<int> bluetooth;
    QList<int> others;
    for (const ListedPort &port : listed) {
        if (port.com < 1)
            continue;
        if (port.bluetooth)
            bluetooth << port.com;
        else if (port.com > lastCom)
            others << port.com;
    }
    std::sort(bluetooth.begin(), bluetooth.end());
    std::sort(others.begin(), others.end());
    QList<int> order;
    for (int com = 1; com <= lastCom; ++com) {
        if (!bluetooth.contains(com))
            order << com;
    }
    for (const QList<int> *part : {&others, &bluetooth}) {
        for (const int com : *part) {
            if (!order.contains(com))
                order << com;
        }
    }
    return order;
}

SystemPortMap::SystemPortMap(const RunSettings &settings) : m_settings(settings) { }

QString SystemPortMap::devicePath(int comNumber) const
{
    if (comNumber < 1)
        return {};
#ifdef Q_OS_WIN
    // The device namespace reaches COM10 and above as well.
    return QStringLiteral("\\\\.\\COM%1").arg(comNumber);
#else
    const QDir ports(QDir(m_settings.BaseDirectory).filePath(QStringLiteral("ports")));
    if (ports.exists())
        return fromPortsFolder(ports, comNumber);
    return fromSystemList(comNumber);
#endif
}

QList<ListedPort> SystemPortMap::listedPorts() const
{
    QList<ListedPort> listed;
#ifdef Q_OS_WIN
    for (const WinPort &port : listWinPorts())
        listed.append({port.name.mid(3).toInt(), port.bluetooth});
#else
    const QDir ports(QDir(m_settings.BaseDirectory).filePath(QStringLiteral("ports")));
    if (ports.exists()) {
        const auto entries = ports.entryList({QStringLiteral("COM*")},
                                             QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool number = false;
            const int com = entry.mid(3).toInt(&number);
            if (number && com >= 1)
                listed.append({com, false});
        }
        return listed;
    }
    const auto count = systemList().size();
    for (int com = 1; com <= count; ++com)
        listed.append({com, false});
#endif
    return listed;
}
