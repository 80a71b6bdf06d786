#pragma once

#include <QByteArrayList>
#include <QString>
#include <optional>

// The datalogger index file the index job writes: the banner, "[LOGGERS]", then one line per
// logger slot, the meter's answer to that slot's header query.
namespace LoggerIndex {

// The slot lines in slot order, without their line ends: the whole lines after the first
// "[LOGGERS]" line, at most one per slot (a long line never spills into the next slot). nullopt
// when the file cannot be read or holds no "[LOGGERS]" line.
std::optional<QByteArrayList> readSlotLines(const QString &path);

} // namespace LoggerIndex
