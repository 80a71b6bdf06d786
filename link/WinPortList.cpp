#include "link/WinPortList.h"

#include "link/AdapterIdentity.h"

#include <QRegularExpression>
#include <algorithm>

// windows.h first: the others build on it.
// clang-format off
#include <windows.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

namespace {

QString registryString(HKEY key, const wchar_t *name)
{
    wchar_t text[256];
    DWORD size = sizeof text - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(text), &size)
            != ERROR_SUCCESS
        || type != REG_SZ)
        return {};
    text[size / sizeof(wchar_t)] = L'\0';
    return QString::fromWCharArray(text);
}

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA &device, DWORD property)
{
    wchar_t text[256] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                           reinterpret_cast<BYTE *>(text),
                                           sizeof text - sizeof(wchar_t), nullptr))
        return {};
    return QString::fromWCharArray(text);
}

void describeFromDeviceManager(QList<WinPort> &ports)
{
    HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA device;
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const QString name = registryString(key, L"PortName");
        RegCloseKey(key);
        auto port = std::find_if(ports.begin(), ports.end(), [&](const WinPort &p) {
            return p.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (port == ports.end())
            continue;
        port->description = deviceProperty(set, device, SPDRP_DEVICEDESC);
        port->manufacturer = deviceProperty(set, device, SPDRP_MFG);
        wchar_t instance[512] = {};
        if (SetupDiGetDeviceInstanceIdW(set, &device, instance, 511, nullptr)) {
            const auto identity = adapterIdentity(QString::fromWCharArray(instance));
            port->vidPid = identity.vidPid;
            port->serialNumber = identity.serialNumber;
            port->bluetooth = identity.bluetooth;
        }
    }
    SetupDiDestroyDeviceInfoList(set);
}

} // namespace

QString winPortName(const QString &devicePath)
{
    static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?(COM[1-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto match = com.match(devicePath);
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

QList<WinPort> listWinPorts()
{
    QList<WinPort> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return ports;
    for (DWORD i = 0;; ++i) {
        wchar_t valueName[256];
        DWORD nameLength = 255;
        wchar_t data[64];
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, i, valueName, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE *>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;
        data[dataSize / sizeof(wchar_t)] = L'\0';
        const QString name = winPortName(QString::fromWCharArray(data));
        if (!name.isEmpty())
            ports.append(WinPort {name, {}, {}, {}, {}, false});
    }
    RegCloseKey(key);
    std::sort(ports.begin(), ports.end(), [](const WinPort &a, const WinPort &b) {
        return a.name.mid(3).toInt() < b.name.mid(3).toInt();
    });
    describeFromDeviceManager(ports);
    return ports;
}
