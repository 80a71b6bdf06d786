#pragma once

#include <QList>
#include <QString>

struct RunSettings;

// A COM number the system lists now.
struct ListedPort
{
    int com = 0;
    // A Bluetooth serial port: opening one can block for seconds while the radio tries the
    // paired device, and every open pulses its modem lines.
    bool bluetooth = false;
};

// The order a port search tries the numbers in: COM1..lastCom, then the other listed numbers
// (adapters get new numbers per serial number or per USB socket, so COM42 and above are common),
// then the listed Bluetooth ports, each number once.
QList<int> portSearchOrder(int lastCom, const QList<ListedPort> &listed);

// Turns the COM number the program speaks of into a device the system can open.
class PortMap
{
public:
    virtual ~PortMap() = default;
    // The device path of COM n; empty when there is none, and the open then fails.
    virtual QString devicePath(int comNumber) const = 0;
    // The numbers the system lists now, in no particular order; empty where it lists none.
    virtual QList<ListedPort> listedPorts() const { return {}; }
    // portSearchOrder() over listedPorts().
    QList<int> searchOrder(int lastCom) const { return portSearchOrder(lastCom, listedPorts()); }
};

// On Windows "\\.\COMn", with no folder map; the listed ports are those of the system's serial
// device map. Elsewhere the folder <BaseDirectory>/ports, when
// it exists, alone maps the numbers (ports/COMn is a symlink to the device, or a file holding its
// path on one line); without it COM n is the n-th serial port the system lists, USB adapters
// first.
class SystemPortMap final : public PortMap
{
public:
    explicit SystemPortMap(const RunSettings &settings);
    QString devicePath(int comNumber) const override;
    // Windows: the serial device map; elsewhere the ports folder's COMn entries, or without the
    // folder one number for each port the system lists.
    QList<ListedPort> listedPorts() const override;

private:
    const RunSettings &m_settings;
};
