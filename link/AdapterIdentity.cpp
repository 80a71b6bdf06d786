#include "link/AdapterIdentity.h"

#include <QRegularExpression>

AdapterIdentity adapterIdentity(const QString &instanceId)
{
    AdapterIdentity identity;
    identity.bluetooth = instanceId.startsWith(QLatin1String("BTHENUM\\"), Qt::CaseInsensitive);
    static const QRegularExpression ids(
        QStringLiteral("VID_([0-9A-F]{4})[&+]PID_([0-9A-F]{4})(?:\\+([^\\\\]+))?"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = ids.match(instanceId);
    if (!match.hasMatch())
        return identity;
    identity.vidPid = match.captured(1).toLower() + QLatin1Char(':') + match.captured(2).toLower();
    if (instanceId.startsWith(QLatin1String("FTDIBUS\\"), Qt::CaseInsensitive)) {
        // The driver adds the channel's letter (A, B, ...) to the adapter's serial number.
        const QString serial = match.captured(3);
        if (serial.size() > 1)
            identity.serialNumber = serial.chopped(1);
        return identity;
    }
    const QString last = instanceId.section(QLatin1Char('\\'), -1);
    // Windows makes up an instance ID with '&' for an adapter without a serial number.
    if (instanceId.count(QLatin1Char('\\')) >= 2 && !last.contains(QLatin1Char('&')))
        identity.serialNumber = last;
    return identity;
}
