/*
 * Skips every line up to the first one starting with "[LOGGERS]", then collects the lines after it
 * with their line feeds removed, stopping once it holds one line per logger slot.
 */
#include "loggers/LoggerIndex.h"

#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"

namespace LoggerIndex {

std::optional<QByteArrayList> readSlotLines(const QString &path)
{
    TextReader in(path);
    if (!in.isOpen())
        return std::nullopt;
    std::optional<QByteArrayList> lines;
    QByteArray piece;
    while (in.readLine(piece)) {
        const QByteArray line = withoutLineFeed(piece);
        if (lines) {
            // Lines beyond the meter's lines have no slot to stand for.
            if (lines->size() == LoggerDecoding::kLoggerSlots)
                break;
            lines->append(line);
        } else if (line.startsWith("[LOGGERS]")) {
            // emplace makes an empty list, so a file whose marker line comes last still gives a
            // list, of no lines, rather than nullopt.
            lines.emplace();
        }
    }
    return lines;
}

} // namespace LoggerIndex
