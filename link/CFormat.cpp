#include "link/CFormat.h"

#include <cstdio>

QByteArray cFormat(const char *format, double value)
{
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    if (length < 0)
        return {};
    if (length < int(sizeof text))
        return QByteArray(text, length);
    // A value too large for the buffer: print it again into one that fits.
    QByteArray longer(length, '\0');
    std::snprintf(longer.data(), size_t(length) + 1, format, value);
    return longer;
}
