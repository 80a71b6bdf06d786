#pragma once

#include <QString>

struct RunSettings;

// Turns the COM number the program speaks of into a device the system can open.
class PortMap
{
public:
    virtual ~PortMap() = default;
    // The device path of COM n; empty when there is none, and the open then fails.
    virtual QString devicePath(int comNumber) const = 0;
};

// On Windows "\\.\COMn", with no folder map. Elsewhere the folder <BaseDirectory>/ports, when
// it exists, alone maps the numbers (ports/COMn is a symlink to the device, or a file holding its
// path on one line); without it COM n is the n-th serial port the system lists, USB adapters
// first.
class SystemPortMap final : public PortMap
{
public:
    explicit SystemPortMap(const RunSettings &settings);
    QString devicePath(int comNumber) const override;

private:
    const RunSettings &m_settings;
};
