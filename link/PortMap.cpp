#include "link/PortMap.h"

#include "base/RunSettings.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <QSerialPortInfo>
#include <algorithm>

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

QString fromSystemList(int comNumber)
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
    if (comNumber < 1 || comNumber > ports.size())
        return {};
    return ports.at(comNumber - 1).systemLocation();
}

} // namespace
#endif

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
